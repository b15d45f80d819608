#pragma once
/// DesktopDevices: what a desktop has of a phone's senses, through SDL: rumble on a haptic device or a game
/// controller, and the size and density of the display. Devices are opened on first use and closed with it.
#include <memory>

namespace Engine {

struct DisplayInfo {
  int width = 0;  ///< Pixels of the first display's current mode; 0 when there is no display.
  int height = 0;
  float scale = 1;  ///< Its density relative to a desktop's usual 96 dots an inch; 1 when unknown.
};

class DesktopDevices {
 public:
  DesktopDevices();
  ~DesktopDevices();
  DesktopDevices(const DesktopDevices&) = delete;
  DesktopDevices& operator=(const DesktopDevices&) = delete;

  /// Whether a haptic device or a game controller that can rumble is attached.
  bool CanRumble();
  /// Rumbles for milliseconds at strength 0 to 1; nothing happens when nothing can rumble.
  void Rumble(int milliseconds, float strength);
  void StopRumble();

  DisplayInfo Display();

 private:
  struct Devices;
  std::unique_ptr<Devices> _devices;
};

}  // namespace Engine
