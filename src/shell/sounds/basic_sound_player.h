#pragma once
/// BasicSoundPlayer: what both builds of the pooled sound player share: the audio source it plays through, and
/// playing one clip from a place in the world until the source stops.
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Ostwick::Sounds {

class BasicSoundPlayer : public Engine::Component {
 public:
  static void Describe(Engine::Type<BasicSoundPlayer>& type);

  /// The audio source that will play the sound.
  Engine::Ref<Engine::AudioSource> source;

 protected:
  /// Moves the source's object to startPos (world), sets the source's volume, pitch and clip and plays it; calls
  /// onComplete (when set) once the source has stopped playing, within this call when it never starts.
  void PlayClip(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume, float pitch,
                std::function<void()> onComplete);
  /// Moves the source's object to startPos (world).
  void MoveTo(const Engine::Vector3& startPos) const;
};

}  // namespace Ostwick::Sounds
