#pragma once
/// EnemyMover: a drone's movement, stepped by the frame: it patrols its waypoints, chases the player while the player
/// is in its sensing zone, strikes at intervals once within reach, and stops for good when it dies.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/enemy/enemy_movers.h"

namespace Skarvel::Damageable {
class Damageable;
}
namespace Skarvel::Player {
class SkarvMover;
}

namespace Skarvel::Enemy {

class EnemyMover final : public Engine::Component {
 public:
  static void Describe(Engine::Type<EnemyMover>& type);

  /// World units per frame.
  float moveSpeed = 10;
  /// Seconds of game time between strikes.
  float hitDelay = 2;
  /// Its children, in order, are the patrol points; it is detached when the scene starts so they stay put.
  Engine::Ref<Engine::SceneObject> waypointsParent;
  Engine::Ref<Damageable::Damageable> ownDamageable;
  float damagePerHit = 1;
  /// The first strike comes as soon as the drone reaches the player, not hitDelay later.
  bool attackOnFirstTouch = true;
  /// Compared with the squared distance: 1 means one unit, 4 means two.
  float stoppingDistance = 1;
  /// Knockback, units per second per unit of direction.
  float hitForce = 10;

  Engine::Event<> OnStartMove;
  Engine::Event<> OnHitPlayer;
  Engine::Event<> OnReachDestination;
  Engine::Event<> OnCancelMove;

  /// Heads for the next waypoint; nothing while chasing, once dead or without waypoints.
  void SetNewWaypoint();
  /// Chases player (the player's health); nothing once dead.
  void StartMove(Damageable::Damageable& player);
  /// Stops chasing and goes back to patrolling.
  void CancelMove();

  /// What it heads for: a waypoint, the player, or none.
  Engine::SceneObject* Target() const { return _target.Get(); }
  bool IsChasing() const { return static_cast<bool>(_playerDamageable); }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnOwnDeath();
  void Strike();

  Engine::Ref<Player::SkarvMover> _playerMover;
  std::vector<Engine::Ref<Engine::SceneObject>> _waypoints;
  Engine::Ref<Engine::SceneObject> _target;
  Engine::Ref<Damageable::Damageable> _playerDamageable;
  /// Seconds of game time since the last strike.
  float _currentHitDelay = 0;
  int _currentWaypointIndex = 0;
  bool _canMove = true;
  Engine::Ref<IEnemyMover> _enemyMover;
};

}  // namespace Skarvel::Enemy
