#pragma once
/// AudioDevice: the sound output, a device of the platform or a loopback device that mixes only when asked.
/// Plays voices: one clip each, heard flat, placed in the world, or a blend of both. Used by the AudioSystem only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class AudioClip;

/// How one voice sounds now.
struct VoiceSettings {
  float gain = 1;
  /// Playback rate: 1 is the clip's own speed. 0 holds the voice where it is.
  float rate = 1;
  bool loop = false;
  /// 0: heard flat, the same whatever the listener's place; 1: placed at position.
  float spatialBlend = 0;
  Vector3 position{0, 0, 0};
  float minDistance = 1;    ///< Closer than this the voice is at full gain.
  float maxDistance = 500;  ///< Farther than this it fades no more.
};

class AudioDevice {
 public:
  /// The platform's default device; nullptr when there is none.
  static std::unique_ptr<AudioDevice> OpenDefault();
  /// Two channels at sampleRate frames a second, mixed by Render in 16 bits, as a device plays them. Throws
  /// std::runtime_error when the sound library cannot make one.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Starts clip at offset seconds; returns the voice, or -1 when the device can play no more.
  int Start(AudioClip& clip, double offset, const VoiceSettings& settings);
  /// Follows the settings; moves the voice to offset when jump is set or it has drifted from it by more than the
  /// drift allowed.
  void Update(int number, double offset, const VoiceSettings& settings, bool jump = false);
  void Stop(int number);

  /// Where the listener is, in the engine's space, and the gain of the whole mix.
  void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up, float gain);

  /// The next frames of the mix, interleaved left and right, in [-1, 1); empty unless this is a loopback device.
  std::vector<float> Render(int frames);

  /// Frees the copies of clips that are gone.
  void ForgetGoneClips();

 private:
  struct Library;
  struct Voice;
  struct Buffers;

  AudioDevice();
  Buffers& BuffersOf(AudioClip& clip);

  std::unique_ptr<Library> _library;
  std::vector<Voice> _voices;  // by voice number; a stopped one is free for reuse
  std::vector<Buffers> _buffers;
};

}  // namespace Engine
