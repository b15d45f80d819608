#pragma once
/// What the physics queries take and give: layer masks, what to do with triggers, hits and penetrations.
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

/// Every layer, one bit each.
inline constexpr int AllLayers = ~0;
/// Every layer but "Ignore Raycast" (2): what a query meets unless told otherwise.
inline constexpr int DefaultRaycastLayers = ~(1 << 2);

/// Whether a query meets trigger colliders.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

/// Which colliders a query meets. The pointers are only read during the query.
struct QueryFilter {
  int layerMask = DefaultRaycastLayers;
  QueryTriggers triggers = QueryTriggers::UseGlobal;
  /// Colliders of this body are not met: a motor sweeping its own capsule passes it here.
  const Rigidbody* ignoreBody = nullptr;
  const Collider* ignoreCollider = nullptr;
};

/// Where a ray or a swept shape first meets a collider.
struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  ///< The body the collider is part of; empty when it has none.
  Vector3 point{0, 0, 0};
  /// The surface normal at the point, facing back along the query.
  Vector3 normal{0, 0, 0};
  /// Units along the query's direction from its start; 0 for a shape that starts by moving into the collider.
  float distance = 0;

  /// The body's object when the collider is part of one, else the collider's own.
  SceneObject& GetSceneObject() const;
};

/// How to move one collider out of another: along direction (unit) by distance (units).
struct Penetration {
  Vector3 direction{0, 0, 0};
  float distance = 0;
};

}  // namespace Engine
