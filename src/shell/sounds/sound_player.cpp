/*
 * Adds nothing to the shared playback: completion comes when the source stops, not after a counted
 * time.
 */
#include "shell/sounds/sound_player.h"

namespace Ostwick::Sounds {

void SoundPlayer::Initialization(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume,
                                 float pitch, std::function<void()> onComplete) {
  PlayClip(std::move(clip), startPos, volume, pitch, std::move(onComplete));
}

}  // namespace Ostwick::Sounds
