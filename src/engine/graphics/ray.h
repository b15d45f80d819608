#pragma once
/// Ray: a half-line in world space, from an origin along a unit direction.
#include "engine/core/math.h"

namespace Engine {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  ///< Of unit length.

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
