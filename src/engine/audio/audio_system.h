#pragma once
/// AudioSystem: the process-wide service that runs every playing AudioSource once a frame and feeds the sound
/// output. Without an output everything runs the same, silently.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Application;
class AudioDevice;
class AudioListener;
class AudioSource;

class AudioSystem final : public Object {
 public:
  explicit AudioSystem(Application& app);
  ~AudioSystem() override;

  /// Opens the platform's sound device. Without one the game carries on silently, and says so once in the log.
  bool OpenDevice();
  /// An output that mixes only when RenderLoopback asks: two channels at sampleRate frames a second. It is how a
  /// test hears the mix. Throws std::runtime_error when the sound library cannot make one.
  void OpenLoopback(int sampleRate = 48000);
  /// The next frames of the loopback mix, interleaved left and right, each in [-1, 1) as a 16-bit device plays
  /// it. Empty without a loopback output.
  std::vector<float> RenderLoopback(int frames);

  /// The gain of the whole mix, 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  std::string DebugName() const override { return "AudioSystem"; }

 private:
  friend class AudioSource;
  friend class AudioListener;

  AudioDevice* Device() const { return _device.get(); }
  /// Runs source from this frame's audio stage on, while it plays or is paused.
  void Track(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  /// The audio stage of a frame.
  void Update();
  void PlaceListener();

  Application* _app;
  std::unique_ptr<AudioDevice> _device;
  std::vector<Ref<AudioSource>> _sources;      // in the order they started playing
  std::vector<Ref<AudioListener>> _listeners;  // the first one hears
  float _volume = 1;
  bool _saidNoDevice = false;
};

}  // namespace Engine
