#pragma once
/// Frustum: the six planes of what a camera sees, for leaving out what lies wholly outside.
#include <array>

#include "engine/core/math.h"
#include "engine/graphics/bounds.h"

namespace Engine {

struct Frustum {
  /// From m, a world-to-clip matrix: each plane (normal inwards, distance) as a 4-vector.
  static Frustum FromMatrix(const Matrix4& m);

  bool Intersects(const Bounds& bounds) const;
  bool Intersects(const Vector3& center, float radius) const;

  std::array<Vector4, 6> planes;
};

}  // namespace Engine
