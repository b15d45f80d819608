#pragma once
/// What the sound and video tests share: the files the tools made, tones made in code, and measures of a mix.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace AudioTesting {

/// The sounds and video that tools/make_sounds.py and tools/make_video.sh made for these tests.
inline std::filesystem::path Fixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// A mono sine tone: frequency hertz for each of its parts of seconds in turn.
inline std::unique_ptr<Engine::AudioClip> Tone(const std::vector<double>& frequencies, double seconds,
                                               float amplitude = 1, int rate = 48000) {
  std::vector<float> samples;
  double phase = 0;
  for (double frequency : frequencies) {
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i) {
      samples.push_back(amplitude * static_cast<float>(std::sin(phase)));
      phase += 2 * std::numbers::pi * frequency / rate;
    }
  }
  return std::make_unique<Engine::AudioClip>(1, rate, std::move(samples));
}

/// One channel of interleaved frames.
inline std::vector<float> Channel(const std::vector<float>& samples, int channel, int channels = 2) {
  std::vector<float> picked;
  for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += static_cast<std::size_t>(channels)) {
    picked.push_back(samples[i]);
  }
  return picked;
}

inline float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// Hertz, from the zero crossings of a tone rate samples a second.
inline double Frequency(const std::vector<float>& samples, int rate) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
  return crossings / 2.0 / (static_cast<double>(samples.size()) / rate);
}

}  // namespace AudioTesting
