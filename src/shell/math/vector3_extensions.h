#pragma once
/// Vector3Extensions: turns of vectors about the world's axes.
#include <cmath>

#include "engine/core/math.h"

namespace Vector3Extensions {

/// The y and z of v turned by angleInRadians about X; the x of the result is 0, not v's.
inline Engine::Vector3 RotateAngleX(Engine::Vector3 v, float angleInRadians) {
  const float cos = std::cos(angleInRadians);
  const float sin = std::sin(angleInRadians);
  return {0, v.y * cos + v.z * sin, v.z * cos - v.y * sin};
}

}  // namespace Vector3Extensions
