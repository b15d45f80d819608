/*
 * Maps each event of the mover and the Enemy to one animation and keeps no state of its own, so
 * the latest event decides what plays. Afraid and attack hand over to idle when they end, even if
 * the drone is still under way.
 */
#include "gameplay/enemy/enemy_visuals.h"

#include "engine/scene/scene_object.h"

namespace Skarvel::Enemy {

void EnemyVisuals::Describe(Engine::Type<EnemyVisuals>& type) {
  type.Field("enemy", &EnemyVisuals::enemy)
      .Field("mover", &EnemyVisuals::mover)
      .Field("idle", &EnemyVisuals::idle)
      .Field("afraid", &EnemyVisuals::afraid)
      .Field("move", &EnemyVisuals::move)
      .Field("attack", &EnemyVisuals::attack)
      .Inject(&EnemyVisuals::_animancer);
}

void EnemyVisuals::OnLoaded() {
  // OnEnable reads this reference without a test, so it has to be filled by then.
  if (!enemy) enemy = GetSceneObject().GetComponentInParent<Enemy>(true);
}

void EnemyVisuals::OnStart() { _animancer->Play(idle); }

void EnemyVisuals::OnEnable() {
  WhileEnabled(enemy->OnAfraidOfDrop, &EnemyVisuals::OnAfraid);
  WhileEnabled(mover->OnStartMove, &EnemyVisuals::OnMove);
  // Leaving a chase with waypoints raises OnCancelMove and then OnStartMove, so idle gives way to
  // move at once.
  WhileEnabled(mover->OnCancelMove, &EnemyVisuals::OnIdle);
  WhileEnabled(mover->OnHitPlayer, &EnemyVisuals::OnAttack);
}

void EnemyVisuals::OnAfraid() { PlayThenIdle(afraid); }

void EnemyVisuals::OnMove() { _animancer->Play(move); }

void EnemyVisuals::OnIdle() { _animancer->Play(idle); }

void EnemyVisuals::OnAttack() { PlayThenIdle(attack); }

void EnemyVisuals::PlayThenIdle(const AnimationStates::ClipTransition& transition) {
  _animancer->Play(transition).OnEnd(*this, [this] { _animancer->Play(idle); });
}

}  // namespace Skarvel::Enemy
