/*
 * Takes the six clip planes out of a world-to-clip matrix and tests boxes and spheres against
 * them. A shape is rejected only when it lies wholly behind one plane, so one near a corner can
 * pass while still out of view.
 */
#include "engine/graphics/frustum.h"

#include <cmath>

namespace Engine {

Frustum Frustum::FromMatrix(const Matrix4& m) {
  const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Frustum frustum;
  frustum.planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vector4& plane : frustum.planes) {
    const float length = glm::length(Vector3(plane));
    // Unit normals make plane.w a distance in world units, which the radius test relies on.
    if (length > 0) plane /= length;
  }
  return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
  for (const Vector4& plane : planes) {
    const Vector3 normal(plane);
    // The box's half-size along the normal: extents (1, 1, 1) and normal (0.6, 0.8, 0) give 1.4.
    const float reach = std::abs(normal.x) * bounds.extents.x + std::abs(normal.y) * bounds.extents.y +
                        std::abs(normal.z) * bounds.extents.z;
    if (Math::Dot(normal, bounds.center) + plane.w < -reach) return false;
  }
  return true;
}

bool Frustum::Intersects(const Vector3& center, float radius) const {
  for (const Vector4& plane : planes) {
    if (Math::Dot(Vector3(plane), center) + plane.w < -radius) return false;
  }
  return true;
}

}  // namespace Engine
