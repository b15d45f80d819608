/*
 * Applies the quadratic bend to points, directions and boxes.
 */
#include "engine/graphics/world_bend.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 WorldBend::Point(const Vector3& world) const {
  const float d = Math::Dot(world - origin, forward);
  return world + offset * (d * d);
}

Vector3 WorldBend::Direction(const Vector3& world, const Vector3& direction) const {
  const float d = Math::Dot(world - origin, forward);
  // The derivative of d * d along direction is 2 * d * dot(direction, forward).
  return direction + offset * (2 * d * Math::Dot(direction, forward));
}

Bounds WorldBend::Box(const Bounds& box) const {
  const float centre = std::abs(Math::Dot(box.center - origin, forward));
  const float reach = Math::Dot(box.extents, glm::abs(forward));
  // A box that straddles the origin plane contains distance zero. With centre 3 and reach 5, the
  // squares run from 0 to 64, so the box shifts and grows by 32 offsets.
  const float nearest = std::max(centre - reach, 0.0f);
  const float farthest = centre + reach;
  const float low = nearest * nearest;
  const float high = farthest * farthest;
  return Bounds{box.center + offset * ((low + high) / 2), box.extents + glm::abs(offset) * ((high - low) / 2)};
}

}  // namespace Engine
