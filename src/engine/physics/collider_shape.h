#pragma once
/// ColliderShape: a collider's shape placed in the world, with its object's scale already applied.
#include <utility>

#include "engine/core/math.h"

namespace Engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vector3 position{0, 0, 0};  ///< The shape's centre.
  Quaternion rotation{1, 0, 0, 0};
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  ///< Box only.
  float radius = 0.5f;                    ///< Sphere and capsule.
  float height = 2;                       ///< Capsule only: end to end, caps included.
  int axis = 1;                           ///< Capsule only: its length lies along this local axis (0 X, 1 Y, 2 Z).

  /// The centres of a capsule's two end spheres, in the world, the first towards the negative axis.
  std::pair<Vector3, Vector3> CapsulePoints() const;
  /// Cubic units; the centre of mass of a body weighs its colliders by it.
  float Volume() const;
  /// The smallest half-size across the shape: motions shorter than this cannot pass through anything.
  float Thickness() const;
};

}  // namespace Engine
