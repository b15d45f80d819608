/*
 * Ties a collider to the physics world while it is enabled, and works out on demand which body
 * carries it and where its shape lies. Neither answer is cached: both are read from the scene
 * hierarchy and the transform at each call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}

// Climbs from the collider's own object, so a body there wins over one on a parent; disabled
// bodies are passed over and the climb goes on.
Rigidbody* Collider::AttachedRigidbody() const {
  for (const SceneObject* object = &GetSceneObject(); object != nullptr; object = object->Parent()) {
    for (Rigidbody* body : object->GetComponents<Rigidbody>()) {
      if (body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

ColliderShape Collider::WorldShape() const {
  const Transform& transform = GetTransform();
  return Shape(transform.Position(), transform.Rotation(), transform.LossyScale());
}

void Collider::OnEnable() { App().Service<PhysicsWorld>().Join(*this); }

void Collider::OnDisable() {
  // The world may be gone already; then there is nothing to leave.
  if (auto* world = App().FindService<PhysicsWorld>()) world->Leave(*this);
}

}  // namespace Engine
