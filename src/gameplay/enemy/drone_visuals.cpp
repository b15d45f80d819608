/*
 * Finds the drone's body and health on load, then listens for the death while enabled and hands
 * the body over to gravity.
 */
#include "gameplay/enemy/drone_visuals.h"

#include "engine/scene/scene_object.h"

namespace Skarvel::Enemy {

void DroneVisuals::Describe(Engine::Type<DroneVisuals>& type) {
  type.Field("rigid", &DroneVisuals::rigid).Field("damageable", &DroneVisuals::damageable);
}

void DroneVisuals::OnLoaded() {
  if (!rigid) rigid = GetSceneObject().GetComponentInParent<Engine::Rigidbody>(true);
  // Must be filled before OnEnable, which dereferences it.
  if (!damageable) damageable = GetSceneObject().GetComponentInParent<Damageable::Damageable>(true);
}

void DroneVisuals::OnEnable() { WhileEnabled(damageable->OnDie, &DroneVisuals::OnDeath); }

void DroneVisuals::OnDeath() {
  // Any axis left frozen would keep the body from falling or tumbling freely.
  rigid->constraints = Engine::RigidbodyConstraints::None;
  rigid->useGravity = true;
}

}  // namespace Skarvel::Enemy
