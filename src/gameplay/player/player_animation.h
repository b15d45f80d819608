#pragma once
/// PlayerAnimation: plays the character's animation states from what the mover, the stomp sensor and the
/// player's health report: jump, the rising and falling loops, landing, idle, the drop onto a drone, and death.
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/player/stomp_sensor.h"
#include "modules/animation_states/state_player.h"
#include "modules/animation_states/transitions.h"

namespace Skarvel::Player {

class PlayerAnimation final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerAnimation>& type);

  Engine::Ref<PlayerSensor> playerSensor;
  AnimationStates::ClipTransition jumpStart;
  AnimationStates::ClipTransition jumpingUpLoop;
  AnimationStates::ClipTransition fallingDownLoop;
  AnimationStates::ClipTransition landComplete;
  AnimationStates::ClipTransition idle;
  AnimationStates::ClipTransition droppingOnEnemy;
  AnimationStates::ClipTransition die;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void Jump();
  void Falling();
  void Land();
  void DroppingOnEnemy();
  void Die();

  Engine::Ref<AnimationStates::StatePlayer> _animancer;
  Engine::Ref<SkarvMover> _mover;
  Engine::Ref<Damageable::Damageable> _damageable;
  bool _jumpedThisStep = false;
  /// The first airborne step after a jump: the mover reports a fall there from the velocity it had before it
  /// landed, while the character is rising.
  bool _jumpRisingStep = false;
};

}  // namespace Skarvel::Player
