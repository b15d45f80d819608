#pragma once
/// Collision: what a component hears of a collision between a collider of its object and another one.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

/// One point where two colliders touch.
struct ContactPoint {
  Vector3 point{0, 0, 0};
  /// Unit normal pointing from the other collider towards this one: the way this one is pushed.
  Vector3 normal{0, 0, 0};
  /// Units between the surfaces; negative while they overlap.
  float separation = 0;
};

struct Collision {
  Ref<Collider> collider;    ///< The other collider.
  Ref<Rigidbody> rigidbody;  ///< The other's body; empty when it has none.
  Ref<Collider> thisCollider;
  /// Empty on exit.
  std::vector<ContactPoint> contacts;
  /// The other's velocity less this one's, units per second, as the step left them.
  Vector3 relativeVelocity{0, 0, 0};
  /// Newton seconds the solver pushed this one with during the step.
  Vector3 impulse{0, 0, 0};

  /// The other's body's object when it has a body, else the other collider's object.
  SceneObject& GetSceneObject() const;
};

}  // namespace Engine
