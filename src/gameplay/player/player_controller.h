#pragma once
/// PlayerController: turns the player's fights into score, rewards and the level's end: a kill pays score and a
/// resource, a hit plays the hurt feedback, death fails the level, and a failure reloads it shortly after.
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/resource/resource_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/signals/skarvel_signals.h"
#include "modules/feedback/feedback_player.h"
#include "modules/injection/signal_bus.h"
#include "modules/reactive/subscription.h"
#include "shell/floating/floating_image_text_spawner.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/level/level_manager.h"
#include "shell/sounds/sound_manager.h"
#include "shell/storage/storage_manager.h"

namespace Skarvel::Player {

class PlayerController final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerController>& type);

  /// Credited per kill, as many units as the kill's score bonus; its sprite is the icon of the kill text.
  Engine::Ref<ArcadeIdle::Resource::ResourceData> bonusResource;
  Engine::Ref<Damageable::Damageable> damageable;
  Engine::Ref<Feedback::FeedbackPlayer> healthReduceFb;
  Engine::Ref<Engine::AudioClip> hurtClip;
  /// Reload the level by itself after a failure; off leaves the restart to the lose screen.
  bool shouldRestartFast = true;
  /// Seconds of game time between the failure and the reload.
  float respawnOnFailAfter = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnEnemyKill(const Global::SkarvelSignals::EnemyKillSignal& signal);
  void OnLevelFail();
  void OnHealthModify(float fill);
  void OnDie();

  Engine::Ref<Injection::SignalBus> _signal;
  Engine::Ref<Ostwick::StorageManager> _storageManager;
  Engine::Ref<ArcadeIdle::Player::PlayerStorage> _playerStorage;
  Engine::Ref<UI::Floating::FloatingImageTextSpawner> _floatingSpawner;
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  Engine::Ref<Ostwick::HapticsManager> _hapticsManager;
  Engine::Ref<ArcadeIdle::Global::LevelManager> _levelManager;
  Reactive::Subscription _restartObservable;
};

}  // namespace Skarvel::Player
