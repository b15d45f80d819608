#pragma once
/// SoundManager of the sound-player module: plays one-shot sounds, a random one of several, or a window of a clip,
/// at world positions through pooled players. It has no audio switch: it always plays.
#include <vector>

#include "shell/sounds/basic_sound_manager.h"
#include "shell/sounds/module/sound_player.h"

namespace Ostwick::Sounds::Module {

class SoundManager final : public BasicSoundManager<SoundPlayer> {
 public:
  static void Describe(Engine::Type<SoundManager>& type) { type.Base<BasicSoundManager<SoundPlayer>>(); }

  /// Plays clip once at startPos.
  void Spawn(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume, float pitch);
  /// Plays one of clips, drawn uniformly; logs an error and plays nothing when there are none.
  void SpawnRandom(const std::vector<Engine::Ref<Engine::AudioClip>>& clips, const Engine::Vector3& startPos,
                   float volume, float pitch);
  /// Plays the part of clip between the fractions from and to of its length.
  void SpawnFromTo(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float from, float to,
                   float volume, float pitch);
};

}  // namespace Ostwick::Sounds::Module
