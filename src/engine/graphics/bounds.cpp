/*
 * Moves and grows axis-aligned boxes held as centre and half size.
 */
#include "engine/graphics/bounds.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const Matrix4& transform) const {
  Bounds result;
  result.center = Vector3(transform * Vector4(center, 1));
  for (int axis = 0; axis < 3; ++axis) {
    // Absolute values add up the farthest reach of the corners along this axis: half sizes (1, 2,
    // 3) turned 90 degrees about z give (2, 1, 3).
    result.extents[axis] = std::abs(transform[0][axis]) * extents.x + std::abs(transform[1][axis]) * extents.y +
                           std::abs(transform[2][axis]) * extents.z;
  }
  return result;
}

void Bounds::Encapsulate(const Vector3& point) {
  const Vector3 low = glm::min(Min(), point);
  const Vector3 high = glm::max(Max(), point);
  center = (low + high) * 0.5f;
  extents = (high - low) * 0.5f;
}

}  // namespace Engine
