#include "gameplay/enemy/enemy_sensor.h"

#include "engine/scene/scene_object.h"

namespace Skarvel::Enemy {

namespace {
/// The tag of the player's colliders.
constexpr std::string_view playerTag = "Player";
}  // namespace

void EnemySensor::Describe(Engine::Type<EnemySensor>& type) {
  type.Field("selfDamageable", &EnemySensor::selfDamageable).Field("mover", &EnemySensor::mover);
}

void EnemySensor::OnEnable() { WhileEnabled(selfDamageable->OnDie, &EnemySensor::OnSelfDeath); }

void EnemySensor::OnTriggerEnter(Engine::Collider& other) {
  Engine::SceneObject& object = other.GetSceneObject();
  if (!object.CompareTag(playerTag) || !_canSense) return;
  // A player collider without health has nothing to chase.
  if (auto* player = object.GetComponent<Damageable::Damageable>()) mover->StartMove(*player);
}

void EnemySensor::OnTriggerExit(Engine::Collider& other) {
  if (other.GetSceneObject().CompareTag(playerTag)) mover->CancelMove();
}

}  // namespace Skarvel::Enemy
