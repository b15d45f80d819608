/*
 * Starts one clip on the source and leaves a routine behind that watches for its end. The routine
 * polls the source, so completion follows the actual playback and not a computed length.
 */
#include "shell/sounds/basic_sound_player.h"

#include "engine/scene/scene_object.h"

namespace Ostwick::Sounds {

namespace {

/// Checks at once, then once a frame; the routine ends with its player.
Engine::Routine CompleteWhenStopped(Engine::Ref<Engine::AudioSource> source, std::function<void()> onComplete) {
  while (source->IsPlaying()) co_await Engine::NextFrame{};
  // Calling an empty std::function would throw.
  if (onComplete) onComplete();
}

}  // namespace

void BasicSoundPlayer::Describe(Engine::Type<BasicSoundPlayer>& type) {
  type.Field("source", &BasicSoundPlayer::source);
}

void BasicSoundPlayer::MoveTo(const Engine::Vector3& startPos) const { source->GetTransform().SetPosition(startPos); }

void BasicSoundPlayer::PlayClip(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume,
                                float pitch, std::function<void()> onComplete) {
  MoveTo(startPos);
  source->volume = volume;
  source->pitch = pitch;
  source->clip = std::move(clip);
  source->Play();
  // Started last because the routine checks at once: before Play it would find the source stopped
  // and complete immediately. It holds its own source reference and callback, which outlive this
  // call.
  StartRoutine(CompleteWhenStopped(source, std::move(onComplete)));
}

}  // namespace Ostwick::Sounds
