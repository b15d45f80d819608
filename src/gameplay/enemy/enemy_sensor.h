#pragma once
/// EnemySensor: a drone's sensing zone, a trigger that starts the drone's chase when the player's collider enters
/// it and stops it when the collider leaves; a dead drone senses nothing more.
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/enemy/enemy_mover.h"

namespace Skarvel::Enemy {

class EnemySensor final : public Engine::Component {
 public:
  static void Describe(Engine::Type<EnemySensor>& type);

  Engine::Ref<Damageable::Damageable> selfDamageable;
  Engine::Ref<EnemyMover> mover;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void OnSelfDeath() { _canSense = false; }

  bool _canSense = true;
};

}  // namespace Skarvel::Enemy
