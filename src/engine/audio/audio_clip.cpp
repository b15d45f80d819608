/*
 * Builds a sound from samples made in code and throws if they do not form one.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>
#include <string>

namespace Engine {

AudioClip::AudioClip(int channels, int frequency, std::vector<float> samples)
    : _channels(channels), _frequency(frequency), _samples(std::move(samples)) {
  if (channels != 1 && channels != 2) {
    throw std::invalid_argument("A sound has 1 or 2 channels, not " + std::to_string(channels));
  }
  if (frequency <= 0) throw std::invalid_argument("A sound's frequency must be positive");
  // channels is 1 or 2 by now, so this cannot divide by zero: 5 stereo samples throw, 6 make 3
  // frames.
  if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("A sound's samples must fill whole frames");
  }
}

}  // namespace Engine
