/*
 * Plays either the step's own clip as a one-shot or the source's own clip. End is not overridden,
 * so stopping the player leaves the sound running.
 */
#include "modules/feedback/sound_step.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace Feedback {

void SoundStep::Describe(Engine::Type<SoundStep>& type) {
  type.Base<FeedbackStep>()
      .Field("source", &SoundStep::source)
      .Field("clip", &SoundStep::clip)
      .Field("volume", &SoundStep::volume);
}

Engine::AudioSource* SoundStep::Target() const {
  if (Engine::AudioSource* given = source.Get()) return given;
  return GetComponent<Engine::AudioSource>();
}

void SoundStep::Begin() {
  Engine::AudioSource* target = Target();
  if (target == nullptr) {
    Engine::Log::Error("{}: there is no audio source to play", DebugName());
    return;
  }
  if (clip) {
    target->PlayOneShot(clip, volume);
  } else {
    // Stopped first, so a source already playing starts over; volume is not used on this path.
    target->Stop();
    target->Play();
  }
}

}  // namespace Feedback
