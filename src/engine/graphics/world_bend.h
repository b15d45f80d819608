#pragma once
/// WorldBend: how the drawn world curves away from a flat point, the same in C++ and in every material's vertex
/// shader. A point moves along `offset` by the square of its distance ahead of (or behind) `origin` along
/// `forward`: world + offset * d * d, with d = dot(world - origin, forward). A zero offset draws the world flat.
///
/// The shaders take it as engine_BendOrigin, engine_BendForward and engine_BendOffset and bend with
/// engine_Bend(world), which the engine puts before every vertex shader (see shader.h).
#include "engine/core/math.h"
#include "engine/graphics/bounds.h"

namespace Engine {

struct WorldBend {
  Vector3 origin{0, 0, 0};
  Vector3 forward{0, 0, 1};  ///< A unit direction.
  /// World units per square world unit of distance along forward.
  Vector3 offset{0, 0, 0};

  bool IsFlat() const { return offset == Vector3(0, 0, 0); }
  /// Where a world point is drawn.
  Vector3 Point(const Vector3& world) const;
  /// Where a direction at a world point is drawn: the bend's derivative there, not normalised.
  Vector3 Direction(const Vector3& world, const Vector3& direction) const;
  /// A box around where every point of box is drawn, for culling.
  Bounds Box(const Bounds& box) const;

  friend bool operator==(const WorldBend&, const WorldBend&) = default;
};

}  // namespace Engine
