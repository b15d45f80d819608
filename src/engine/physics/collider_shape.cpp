/*
 * Derives end points, volume and thickness from a placed shape, each from the fields that its kind
 * uses.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>

namespace Engine {

std::pair<Vector3, Vector3> ColliderShape::CapsulePoints() const {
  Vector3 local(0, 0, 0);
  // Half the length less one cap: height 2 and radius 0.5 give 0.5 each way. A capsule shorter
  // than its two caps clamps to 0, which makes it a ball.
  local[axis] = std::max(height * 0.5f - radius, 0.0f);
  const Vector3 offset = Math::Rotate(rotation, local);
  return {position - offset, position + offset};
}

float ColliderShape::Volume() const {
  const float ball = 4.0f / 3.0f * Math::Pi * radius * radius * radius;
  switch (kind) {
    case Kind::Box: return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
    case Kind::Sphere: return ball;
    // The two caps make one ball; the rest is the cylinder between them.
    case Kind::Capsule: return ball + Math::Pi * radius * radius * std::max(height - 2 * radius, 0.0f);
  }
  return 0;
}

float ColliderShape::Thickness() const {
  if (kind == Kind::Box) return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  return radius;
}

}  // namespace Engine
