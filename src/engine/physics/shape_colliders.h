#pragma once
/// The three collider shapes: a box, a sphere and a capsule, each sized in its object's own space.
#include "engine/physics/collider.h"

namespace Engine {

/// A box; its size is scaled axis by axis by the object's world scale.
class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vector3 size{1, 1, 1};  ///< Edge lengths, in the object's own space.

  ColliderShape Shape(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const override;
};

/// A ball; its radius is scaled by the largest of the object's world scales.
class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float radius = 0.5f;

  ColliderShape Shape(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const override;
};

/// A cylinder with a ball at each end, lying along one of the object's axes. Its height is scaled by the scale
/// along that axis, its radius by the larger of the other two.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float radius = 0.5f;
  float height = 2;   ///< End to end, caps included; never less than twice the radius.
  int direction = 1;  ///< The axis it lies along: 0 X, 1 Y, 2 Z.

  ColliderShape Shape(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const override;
};

}  // namespace Engine
