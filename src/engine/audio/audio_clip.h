#pragma once
/// AudioClip: a sound held in memory as samples, read from a WAV file or made in code.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/assets.h"

namespace Engine {

class AudioClip : public Asset {
 public:
  AudioClip() = default;
  /// samples are interleaved frames of channels (1 or 2) values, nominally in [-1, 1]; frequency is in frames a
  /// second. Throws std::invalid_argument for another channel count, a frequency that is not positive, or a
  /// partial last frame.
  AudioClip(int channels, int frequency, std::vector<float> samples);

  /// The sound of a WAV file's bytes: 8-bit or 16-bit PCM or 32-bit float, mono or stereo. Throws
  /// std::runtime_error saying what is wrong with it.
  static std::unique_ptr<AudioClip> FromWav(std::span<const std::byte> bytes);

  int Channels() const { return _channels; }
  /// Frames a second.
  int Frequency() const { return _frequency; }
  /// Frames: samples of each channel.
  std::int64_t Samples() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
  /// Seconds, at pitch 1.
  double Length() const { return static_cast<double>(Samples()) / _frequency; }
  /// Interleaved by frame.
  const std::vector<float>& Data() const { return _samples; }

 private:
  int _channels = 1;
  int _frequency = 44100;
  std::vector<float> _samples;
};

}  // namespace Engine
