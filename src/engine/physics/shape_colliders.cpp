/*
 * Turns a collider's authored sizes and its object's world pose and scale into a ColliderShape.
 * Placed fills in the kind, position and rotation that the shapes share, then each Shape adds its
 * own sizes. Sizes use the absolute scale, so a mirrored object keeps positive extents.
 */
#include "engine/physics/shape_colliders.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// Sizes stay above this, so no shape collapses to nothing (units).
constexpr float smallest = 1e-4f;

ColliderShape Placed(ColliderShape::Kind kind, const Vector3& center, const Vector3& position,
                     const Quaternion& rotation, const Vector3& scale) {
  ColliderShape shape;
  shape.kind = kind;
  // Scaled before it is turned, because scale acts along the object's own axes: center (1, 0, 0)
  // at scale (2, 1, 1), turned 90 degrees about Z, lands at (0, 2, 0) from position.
  shape.position = position + Math::Rotate(rotation, center * scale);
  shape.rotation = rotation;
  return shape;
}

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

ColliderShape BoxCollider::Shape(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
  ColliderShape shape = Placed(ColliderShape::Kind::Box, center, position, rotation, scale);
  shape.halfExtents = glm::max(glm::abs(size * scale) * 0.5f, Vector3(smallest));
  return shape;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
  ColliderShape shape = Placed(ColliderShape::Kind::Sphere, center, position, rotation, scale);
  const Vector3 magnitude = glm::abs(scale);
  shape.radius = std::max(std::abs(radius) * std::max({magnitude.x, magnitude.y, magnitude.z}), smallest);
  return shape;
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::Shape(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
  ColliderShape shape = Placed(ColliderShape::Kind::Capsule, center, position, rotation, scale);
  // Keeps the axis a valid index for magnitude[along] below: -1 becomes 0 and 7 becomes 2.
  const int along = std::clamp(direction, 0, 2);
  const Vector3 magnitude = glm::abs(scale);
  const float across = std::max(magnitude[(along + 1) % 3], magnitude[(along + 2) % 3]);
  shape.axis = along;
  shape.radius = std::max(std::abs(radius) * across, smallest);
  // Never shorter than its two caps: radius 0.5 and height 2 along Y at scale (3, 1, 1) give
  // radius 1.5, so the height rises from 2 to 3.
  shape.height = std::max(std::abs(height) * magnitude[along], 2 * shape.radius);
  return shape;
}

}  // namespace Engine
