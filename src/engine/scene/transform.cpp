/*
 * Stores only values relative to the parent and derives world values on each call by recursing up
 * to the root. Nothing is cached, so moving a parent needs no update of its children, but each
 * world read costs more with depth. World setters convert back through the parent and write the
 * local fields.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {

Transform* Transform::Parent() const {
  SceneObject* parent = _owner->Parent();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { _localRotation = Math::Euler(degrees); }

Matrix4 Transform::LocalToWorld() const {
  const Matrix4 local = Math::TRS(_localPosition, _localRotation, _localScale);
  const Transform* parent = Parent();
  // The parent's matrix stands on the left, so the local placement applies first.
  return parent != nullptr ? parent->LocalToWorld() * local : local;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

// Under an unrotated parent at x = 10 with scale 2, local x = 1 gives world x = 12; SetPosition
// turns 12 back into 1.
Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
  const Transform* parent = Parent();
  _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  // Normalizing keeps rounding errors from building up along the chain.
  return parent != nullptr ? glm::normalize(parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  const Transform* parent = Parent();
  // Solves world = parent * local for local: a parent turned 90 degrees and a wanted 120 about the
  // same axis leave 30.
  _localRotation = parent != nullptr ? glm::normalize(Math::Inverse(parent->Rotation()) * rotation) : rotation;
}

Vector3 Transform::EulerAngles() const { return Math::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LossyScale() * _localScale : _localScale;
}

Vector3 Transform::Forward() const { return Math::Rotate(Rotation(), Vector3(0, 0, 1)); }
Vector3 Transform::Up() const { return Math::Rotate(Rotation(), Vector3(0, 1, 0)); }
Vector3 Transform::Right() const { return Math::Rotate(Rotation(), Vector3(1, 0, 0)); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Vector3(LocalToWorld() * glm::vec4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(WorldToLocal() * glm::vec4(point, 1.0f));
}

// Uses rotation alone, so position and scale have no effect and the length is kept.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return Math::Rotate(Rotation(), direction); }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Math::Rotate(Math::Inverse(Rotation()), direction);
}

void Transform::Translate(const Vector3& offset, bool inWorld) {
  // A local offset is turned but not scaled: for an object turned 180 degrees about Y, (0, 0, 1)
  // moves it by (0, 0, -1).
  SetPosition(Position() + (inWorld ? offset : TransformDirection(offset)));
}

void Transform::Rotate(const Vector3& degrees, bool inWorld) {
  const Quaternion turn = Math::Euler(degrees);
  if (inWorld) {
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    SetRotation(glm::normalize(turn * Rotation()));
  } else {
    _localRotation = glm::normalize(_localRotation * turn);
  }
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 direction = target - Position();
  // Too short a direction cannot define a rotation.
  if (Math::Magnitude(direction) <= 1e-5f) return;
  SetRotation(Math::LookRotation(direction, up));
}

}  // namespace Engine
