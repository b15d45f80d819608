/*
 * Offers two ways to play: the whole clip, which completes when the source stops, and a window of
 * it, which is ended by a time count in StopAfter.
 */
#include "shell/sounds/module/sound_player.h"

namespace Ostwick::Sounds::Module {

namespace {

/// Counts a frame's scaled time at each step, this one first; the routine ends with its player.
Engine::Routine StopAfter(Engine::Ref<Engine::AudioSource> source, float seconds, std::function<void()> onComplete) {
  float elapsed = 0;
  // With 0.1 seconds to play and frames of 0.04, elapsed goes 0.04, 0.08, 0.12, and the stop comes
  // on the third frame after the start.
  while (elapsed < seconds) {
    elapsed += Engine::Component::DeltaTime();
    co_await Engine::NextFrame{};
  }
  source->Stop();
  if (onComplete) onComplete();
}

}  // namespace

void SoundPlayer::Initialization(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume,
                                 float pitch, std::function<void()> onComplete) {
  source->SetPlaybackTime(0);
  PlayClip(std::move(clip), startPos, volume, pitch, std::move(onComplete));
}

void SoundPlayer::Initialization(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float from,
                                 float to, float volume, float pitch, std::function<void()> onComplete) {
  MoveTo(startPos);
  // Read before clip is moved away below. Without a clip the length is 0, so the window is empty
  // and completion comes at once.
  const float length = clip ? static_cast<float>(clip->Length()) : 0.0f;
  source->clip = std::move(clip);
  source->SetPlaybackTime(length * from);
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
  // A clip of 4 seconds from 0.25 to 0.75 starts at second 1 and is stopped after 3 - 1 = 2
  // seconds.
  StartRoutine(StopAfter(source, length * to - length * from, std::move(onComplete)));
}

}  // namespace Ostwick::Sounds::Module
