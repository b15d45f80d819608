#pragma once
/// SoundManager: plays the game's short one-shot sounds at world positions through pooled players, and keeps the
/// saved audio switch that silences them. One per level scene; callers get it by injection.
#include <string_view>

#include "framework/save/save_system.h"
#include "shell/sounds/basic_sound_manager.h"
#include "shell/sounds/sound_player.h"

namespace Ostwick::Sounds {

class SoundManager final : public BasicSoundManager<SoundPlayer> {
 public:
  /// The save store key of the switch; absent means on.
  static constexpr std::string_view audioOnKey = "Settings:AudioOn";

  static void Describe(Engine::Type<SoundManager>& type);

  /// Plays clip once at startPos; nothing, and no player taken, while the switch is off.
  void Spawn(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos, float volume, float pitch);
  /// As Spawn at full volume, with a pitch drawn from 0.9 to 1.1, both included.
  void SpawnRandomPitch(Engine::Ref<Engine::AudioClip> clip, const Engine::Vector3& startPos);

  /// Off until the manager has started in its scene; then the saved choice.
  bool MasterAudioOn() const { return _audioOn; }
  /// Mutes or unmutes the whole mix, and writes the choice to the save file at once.
  void SetMasterAudioOn(bool audioOn);

 private:
  void OnStart() override;

  Engine::Ref<Vexmoor::Lite::Utils::ISaveSystem> _saveSystem;
  bool _audioOn = false;
};

}  // namespace Ostwick::Sounds
