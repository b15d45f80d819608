/*
 * Applies its push from the trigger's stay callback, so it needs no list of what is inside and
 * stops as soon as _active is cleared.
 */
#include "gameplay/pellowin/force_effector.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Pellowin::Global {

void ForceEffector::Describe(Engine::Type<ForceEffector>& type) {
  type.Field("forcePerFrame", &ForceEffector::forcePerFrame);
}

void ForceEffector::OnTriggerStay(Engine::Collider& other) {
  if (!_active) return;
  Engine::SceneObject& object = other.GetSceneObject();
  if (object.Layer() != App().GetLayers().NameToLayer("Obstacles")) return;
  // Looks only on the collider's own object; a body on its parent is not pushed.
  if (auto* body = object.GetComponent<Engine::Rigidbody>())
    body->AddForce(-(GetTransform().Forward() * forcePerFrame));
}

}  // namespace Pellowin::Global
