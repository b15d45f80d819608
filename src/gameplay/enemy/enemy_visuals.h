#pragma once
/// EnemyVisuals: plays a drone's animation states from what its mover and its stomp marker report: idle, afraid
/// of a drop, moving and attacking.
#include "engine/scene/component.h"
#include "gameplay/enemy/enemy.h"
#include "gameplay/enemy/enemy_mover.h"
#include "modules/animation_states/state_player.h"
#include "modules/animation_states/transitions.h"

namespace Skarvel::Enemy {

class EnemyVisuals final : public Engine::Component {
 public:
  static void Describe(Engine::Type<EnemyVisuals>& type);

  /// Content that leaves it empty gets the Enemy on this object or its parents.
  Engine::Ref<Enemy> enemy;
  Engine::Ref<EnemyMover> mover;
  AnimationStates::ClipTransition idle;
  AnimationStates::ClipTransition afraid;
  AnimationStates::ClipTransition move;
  AnimationStates::ClipTransition attack;

 private:
  void OnLoaded() override;
  void OnStart() override;
  void OnEnable() override;
  void OnAfraid();
  void OnMove();
  void OnIdle();
  void OnAttack();
  /// Plays transition, and idle once it has played to its end.
  void PlayThenIdle(const AnimationStates::ClipTransition& transition);

  Engine::Ref<AnimationStates::StatePlayer> _animancer;
};

}  // namespace Skarvel::Enemy
