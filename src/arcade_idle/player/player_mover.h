#pragma once
/// PlayerMover: the walking player's character-motor controller: turns the player towards the requested direction
/// and walks it at the speed stat's value, but only while the tile sensor sees a tile ahead.
#include "arcade_idle/signals/player_signals.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "modules/motor/character_controller.h"
#include "modules/motor/character_motor.h"

namespace ArcadeIdle::Stats {
class Stat;
}

namespace ArcadeIdle::Player {

class PlayerTileSensor;

class PlayerMover : public Engine::Component, public ::Motor::ICharacterController {
 public:
  static void Describe(Engine::Type<PlayerMover>& type);

  Engine::Ref<::Motor::CharacterMotor> motor;
  Engine::Ref<PlayerTileSensor> tileSensor;
  /// Per second: the share of the remaining turn taken in a step is turnSpeed times the step.
  float turnSpeed = 10;
  /// The walking speed. The walking velocity is this value times the step, so the stat is set to suit.
  Engine::Ref<Stats::Stat> speedStat;
  /// Added to the velocity every step, times the step.
  Engine::Vector3 gravity{0, 0, 0};

  /// The last requested direction, kept until the next input.
  const Engine::Vector3& MoveDir() const { return _moveDir; }
  float FrictionSpeed() const { return _frictionSpeed; }

  void UpdateMoveDir(const Signals::PlayerSignals::PlayerInputSignal& signal);
  /// An upgraded speed takes effect from the next step.
  void SetSpeedToStat(Stats::Stat& stat);
  /// Subtracted from the walking speed.
  void SetFriction(float frictionSpeed) { _frictionSpeed = frictionSpeed; }
  bool IsPlayerMoving() const;

  // The motor's questions, each physics step.
  void UpdateRotation(Engine::Quaternion& rotation, float deltaTime) override;
  void UpdateVelocity(Engine::Vector3& velocity, float deltaTime) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Vector3 _moveDir{0, 0, 0};
  float _currentMoveSpeed = 0;
  float _frictionSpeed = 0;
};

}  // namespace ArcadeIdle::Player
