#pragma once
/// PlayerShooter: fires the player's muzzles straight down at the rate of a stat while the finger is held in the
/// air, kicks the mover upward while it falls fast, and switches between single, dual and spread shot.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/shot_type.h"
#include "gameplay/stat/stat_variable.h"
#include "modules/feedback/feedback_player.h"
#include "modules/motor/character_motor.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/level/level_manager.h"
#include "shell/sounds/sound_manager.h"

namespace Skarvel::Player {

class PlayerShooter final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerShooter>& type);

  /// The player's motor, for whether it stands on ground.
  Engine::Ref<::Motor::CharacterMotor> Motor;
  Engine::Ref<SkarvMover> Mover;
  /// The bullet: a template whose root carries a Shootable.
  Engine::Ref<Engine::Template> shootableTemplate;
  /// The muzzle that copies are made of; it never shoots itself.
  Engine::Ref<Shooter> startingShooter;

  // Stats.
  Engine::Ref<Stat::StatVariable> shootSpeedStat;      ///< Bullet speed, units a second.
  Engine::Ref<Stat::StatVariable> shootDistanceStat;   ///< Bullet range, units.
  Engine::Ref<Stat::StatVariable> shootPerSecondStat;  ///< Shots a second; none at or below 0.

  // Design values.
  float recoilVelocity = 5;  ///< Units a second upward, per shot.
  /// Recoil only while the vertical speed plus recoilVelocity is at most this (units a second).
  float minimumFallVelocityToAddRecoil = 2;
  float dualShotGap = 0.1f;  ///< Units along world x from the starting muzzle to each dual muzzle.

  // Feedback.
  Engine::Ref<Engine::ParticleSystem> shootEffect;
  Engine::Ref<Feedback::FeedbackPlayer> shootFeedback;
  Engine::Ref<Engine::AudioClip> shootClip;

  /// Replaces every muzzle by two, dualShotGap to either side of the starting one.
  void SetDualShot();
  void SetSpreadShot() { _shotType = ShotType::Spread3; }
  ShotType GetShotType() const { return _shotType; }
  /// A copy of the starting muzzle at its world position, unrotated, under the same parent.
  Shooter& CreateShooter();
  /// The muzzles that shoot, in the order they fire.
  const std::vector<Engine::Ref<Shooter>>& ActiveShooters() const { return _activeShooters; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Shoot();

  Engine::Ref<Ostwick::HapticsManager> _haptics;
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  Engine::Ref<ArcadeIdle::Global::LevelManager> _levelManager;

  float _shootDelay = 0;    ///< Seconds between shots.
  float _currentDelay = 0;  ///< Seconds since the last shot.
  ShotType _shotType = ShotType::Single;
  std::vector<Engine::Ref<Shooter>> _activeShooters;
  Engine::Ref<Engine::SceneObject> _startingShooterTransform;
};

}  // namespace Skarvel::Player
