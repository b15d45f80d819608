/*
 * Hands each request to a pooled player through the base class's Play, which applies the master
 * volume and supplies the callback that returns the player. SpawnRandom picks a clip and then goes
 * through Spawn.
 */
#include "shell/sounds/module/sound_manager.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace Ostwick::Sounds::Module {

void SoundManager::Spawn(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume,
                         float pitch) {
  Play(std::move(clip), startPos, volume, pitch);
}

void SoundManager::SpawnRandom(const std::vector<Engine::Ref<Engine::AudioClip>>& clips,
                               const Engine::Vector3& startPos, float volume, float pitch) {
  if (clips.empty()) {
    Engine::Log::Error("{}: SpawnRandom was given no clips", DebugName());
    return;
  }
  // The index relies on the integer Range leaving out its upper bound: three clips must give 0, 1
  // or 2.
  const int index = App().GetRandom().Range(0, static_cast<int>(clips.size()));
  Spawn(clips[static_cast<std::size_t>(index)], startPos, volume, pitch);
}

void SoundManager::SpawnFromTo(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float from,
                               float to, float volume, float pitch) {
  // Capturing by reference and moving clip out work because Play calls this once, before it
  // returns. volume_ is the volume after the master volume, so that one is passed on.
  Play(volume, [&](SoundPlayer& player, float volume_, std::function<void()> onComplete) {
    player.Initialization(std::move(clip), startPos, from, to, volume_, pitch, std::move(onComplete));
  });
}

}  // namespace Ostwick::Sounds::Module
