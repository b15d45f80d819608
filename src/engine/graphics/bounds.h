#pragma once
/// Bounds: an axis-aligned box, by its centre and its half size on each axis.
#include "engine/core/math.h"

namespace Engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  /// The box around this one after transform (which may rotate and scale it).
  Bounds Transformed(const Matrix4& transform) const;
  /// Grown to take in point.
  void Encapsulate(const Vector3& point);
};

}  // namespace Engine
