/*
 * Reaches rumble hardware and display data through SDL, opening each subsystem when it is first
 * needed. The rumble calls all go through OpenRumble, which settles on one haptic device or,
 * failing that, one controller. Display starts video separately, and the destructor of Devices
 * gives everything back.
 */
#include "engine/device/desktop_devices.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {
constexpr float referenceDotsPerInch = 96;
}

struct DesktopDevices::Devices {
  bool rumbleOpened = false;
  bool videoOpened = false;
  SDL_Haptic* haptic = nullptr;
  SDL_GameController* controller = nullptr;

  void OpenRumble() {
    if (rumbleOpened) return;
    // Set before the attempt, so the search runs once whatever its outcome and later calls reuse
    // what it found.
    rumbleOpened = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && haptic == nullptr; ++i) {
      SDL_Haptic* candidate = SDL_HapticOpen(i);
      if (candidate == nullptr) continue;
      // A device that opens but cannot rumble is closed at once; the first that can ends the loop
      // through the haptic == nullptr condition.
      if (SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0) {
        haptic = candidate;
      } else {
        SDL_HapticClose(candidate);
      }
    }
    for (int i = 0; i < SDL_NumJoysticks() && haptic == nullptr && controller == nullptr; ++i) {
      if (SDL_IsGameController(i) != SDL_TRUE) continue;
      SDL_GameController* candidate = SDL_GameControllerOpen(i);
      if (candidate == nullptr) continue;
      if (SDL_GameControllerHasRumble(candidate) == SDL_TRUE) {
        controller = candidate;
      } else {
        SDL_GameControllerClose(candidate);
      }
    }
  }

  ~Devices() {
    // The device handles are closed before their subsystems are quit, since they belong to them.
    if (haptic != nullptr) SDL_HapticClose(haptic);
    if (controller != nullptr) SDL_GameControllerClose(controller);
    // Subsystems are counted by SDL, so the window's own use of them goes on.
    if (rumbleOpened) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    if (videoOpened) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

DesktopDevices::DesktopDevices() : _devices(std::make_unique<Devices>()) {}

// Defined here because unique_ptr needs the complete Devices type to delete it.
DesktopDevices::~DesktopDevices() = default;

bool DesktopDevices::CanRumble() {
  _devices->OpenRumble();
  return _devices->haptic != nullptr || _devices->controller != nullptr;
}

void DesktopDevices::Rumble(int milliseconds, float strength) {
  _devices->OpenRumble();
  strength = std::clamp(strength, 0.0f, 1.0f);
  // A negative length becomes 0 first; cast directly to Uint32 it would wrap to an enormous
  // duration.
  const auto duration = static_cast<Uint32>(std::max(milliseconds, 0));
  if (_devices->haptic != nullptr) {
    SDL_HapticRumblePlay(_devices->haptic, strength, duration);
  } else if (_devices->controller != nullptr) {
    // Strength maps onto the full 16-bit range: 0.5 gives 32767, used for both motors.
    const auto motor = static_cast<Uint16>(strength * 0xFFFF);
    SDL_GameControllerRumble(_devices->controller, motor, motor, duration);
  }
}

void DesktopDevices::StopRumble() {
  _devices->OpenRumble();
  if (_devices->haptic != nullptr) {
    SDL_HapticRumbleStop(_devices->haptic);
  } else if (_devices->controller != nullptr) {
    SDL_GameControllerRumble(_devices->controller, 0, 0, 0);
  }
}

DisplayInfo DesktopDevices::Display() {
  if (!_devices->videoOpened) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    // Set only on success, so a failed start of video is tried again on the next call.
    _devices->videoOpened = true;
  }
  DisplayInfo info;
  SDL_DisplayMode mode;
  if (SDL_GetNumVideoDisplays() < 1 || SDL_GetCurrentDisplayMode(0, &mode) != 0) return info;
  info.width = mode.w;
  info.height = mode.h;
  float diagonal = 0;
  if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0) {
    // A display of 144 dots an inch gives 1.5; when the density is unknown, scale keeps its
    // default of 1.
    info.scale = diagonal / referenceDotsPerInch;
  }
  return info;
}

}  // namespace Engine
