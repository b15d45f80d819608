#pragma once
/// Transform: where a scene object is, relative to its parent: position, rotation and scale.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/math.h"

namespace Engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetSceneObject() const { return *_owner; }
  /// The parent's transform, or nullptr at the root.
  Transform* Parent() const;

  const Vector3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position) { _localPosition = position; }
  const Quaternion& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation) { _localRotation = rotation; }
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale) { _localScale = scale; }
  /// Degrees, each in [0, 360).
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  /// The world scale, ignoring any shear from rotated parents.
  Vector3 LossyScale() const;

  Vector3 Forward() const;
  Vector3 Up() const;
  Vector3 Right() const;

  Matrix4 LocalToWorld() const;
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;

  void Translate(const Vector3& offset, bool inWorld = false);
  /// Turns by Euler degrees, about the object's own axes unless inWorld.
  void Rotate(const Vector3& degrees, bool inWorld = false);
  /// Turns the forward axis towards target; a target at the object's own position leaves it as it is.
  void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));

 private:
  SceneObject* _owner;
  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
};

}  // namespace Engine
