#pragma once
/// TransformUtils: vector helpers for placing objects.
#include "engine/core/math.h"

namespace Ostwick::TransformUtils {

/// v at another height.
inline Engine::Vector3 WithY(Engine::Vector3 v, float newY) { return {v.x, newY, v.z}; }

}  // namespace Ostwick::TransformUtils
