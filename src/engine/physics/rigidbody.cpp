/*
 * Holds what callers ask of a body until the physics side takes it up: the setters and pushes only
 * write members, and none of them touches the transform. Enabling joins the body to the
 * PhysicsWorld service and disabling leaves it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints)
      .Field("interpolation", &Rigidbody::interpolation);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  _velocity = velocity;
  _velocitySet = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  _angularVelocity = velocity;
  _angularVelocitySet = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Each mode keeps its own sum, so Impulse calls with (1, 0, 0) and (0, 2, 0) leave _impulse at
  // (1, 2, 0) and the other three sums as they were.
  switch (mode) {
    case ForceMode::Force: _force += force; break;
    case ForceMode::Acceleration: _acceleration += force; break;
    case ForceMode::Impulse: _impulse += force; break;
    case ForceMode::VelocityChange: _velocityChange += force; break;
  }
}

void Rigidbody::MovePosition(const Vector3& position) { _movePosition = position; }
void Rigidbody::MoveRotation(const Quaternion& rotation) { _moveRotation = glm::normalize(rotation); }

Vector3 Rigidbody::Position() const { return _simulatedPose ? _simulatedPose->first : GetTransform().Position(); }

Quaternion Rigidbody::Rotation() const { return _simulatedPose ? _simulatedPose->second : GetTransform().Rotation(); }

void Rigidbody::OnEnable() { App().Service<PhysicsWorld>().Join(*this); }

void Rigidbody::OnDisable() {
  // Service would make a world when there is none; FindService gives null instead, and then there
  // is nothing to leave.
  if (auto* world = App().FindService<PhysicsWorld>()) world->Leave(*this);
}

}  // namespace Engine
