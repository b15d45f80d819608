/*
 * Steers the drone by a single _target, which is a waypoint or the player; _playerDamageable being
 * set is what marks a chase. OnFrame asks the IEnemyMover on the same object which point to
 * approach, steps toward it and raises OnReachDestination when near. SetNewWaypoint listens to
 * that event, which is what keeps the patrol going round.
 */
#include "gameplay/enemy/enemy_mover.h"

#include "engine/scene/scene_object.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/player/skarv_mover.h"

namespace Skarvel::Enemy {

using Engine::Vector3;

void EnemyMover::Describe(Engine::Type<EnemyMover>& type) {
  type.Field("moveSpeed", &EnemyMover::moveSpeed)
      .Field("hitDelay", &EnemyMover::hitDelay)
      .Field("waypointsParent", &EnemyMover::waypointsParent)
      .Field("ownDamageable", &EnemyMover::ownDamageable)
      .Field("damagePerHit", &EnemyMover::damagePerHit)
      .Field("attackOnFirstTouch", &EnemyMover::attackOnFirstTouch)
      .Field("stoppingDistance", &EnemyMover::stoppingDistance)
      .Field("hitForce", &EnemyMover::hitForce)
      .Inject(&EnemyMover::_playerMover);
}

void EnemyMover::OnEnable() { WhileEnabled(ownDamageable->OnDie, &EnemyMover::OnOwnDeath); }

void EnemyMover::OnStart() {
  _enemyMover = GetComponent<IEnemyMover>();
  for (Engine::SceneObject* waypoint : waypointsParent->Children()) _waypoints.emplace_back(waypoint);
  waypointsParent->SetParent(nullptr);
  SetNewWaypoint();
  OnReachDestination.Add(this, &EnemyMover::SetNewWaypoint);
}

void EnemyMover::SetNewWaypoint() {
  // OnReachDestination is also raised on every frame spent within reach of the player, so without
  // the chase test the drone would drop the player for a waypoint.
  if (!_canMove || _playerDamageable || _waypoints.empty()) return;
  _target = _waypoints[static_cast<std::size_t>(_currentWaypointIndex)];
  // Wraps round: three waypoints give 0, 1, 2, 0. The index is already one ahead of the target, so
  // a patrol resumed after a chase skips the waypoint it was heading for.
  _currentWaypointIndex = (_currentWaypointIndex + 1) % static_cast<int>(_waypoints.size());
  OnStartMove.Raise();
}

void EnemyMover::StartMove(Damageable::Damageable& player) {
  if (!_canMove) return;
  // With hitDelay 2, starting at 2 lets the first frame in reach strike, while starting at 0 needs
  // two seconds in reach first.
  _currentHitDelay = attackOnFirstTouch ? hitDelay : 0;
  _playerDamageable = player;
  _target = player.GetSceneObject();
  OnStartMove.Raise();
}

void EnemyMover::CancelMove() {
  _target = nullptr;
  // Cleared before SetNewWaypoint, which returns at once while a chase is marked.
  _playerDamageable = nullptr;
  OnCancelMove.Raise();
  SetNewWaypoint();
}

void EnemyMover::OnOwnDeath() {
  _target = nullptr;
  _playerDamageable = nullptr;
  OnCancelMove.Raise();
  _canMove = false;
}

void EnemyMover::OnFrame() {
  if (!_target) return;
  Engine::Transform& self = GetTransform();
  const Vector3 point = _enemyMover->GetTargetPosition(_target->GetTransform());
  const Vector3 toPoint = point - self.Position();
  if (Engine::Math::Dot(toPoint, toPoint) < stoppingDistance) {
    // While patrolling this picks the next waypoint; the step below still heads for the point just reached.
    OnReachDestination.Raise();
    if (_playerDamageable) {
      if (_currentHitDelay >= hitDelay) Strike();
      // Counts only frames within reach, so the wait pauses when the player backs off.
      _currentHitDelay += DeltaTime();
      return;
    }
  }
  // Tested again because listeners of OnReachDestination may have changed the target.
  if (_target) _enemyMover->PerformRotation(_target->GetTransform());
  // Per frame, not per second: the speed in units a second grows with the frame rate.
  self.SetPosition(self.Position() + Engine::Math::Normalized(point - self.Position()) * moveSpeed);
}

void EnemyMover::Strike() {
  // Normalized with z included, then z is dropped: a player 3 to the right and 4 deep gives x 0.6,
  // a push of 6 at hitForce 10.
  const Vector3 direction =
      Engine::Math::Normalized(_playerMover->GetTransform().Position() - GetTransform().Position());
  _playerMover->AddVelocity(Vector3(direction.x * hitForce, direction.y * hitForce, 0));
  _playerDamageable->TakeDamage(damagePerHit);
  OnHitPlayer.Raise();
  _currentHitDelay = 0;
}

}  // namespace Skarvel::Enemy
