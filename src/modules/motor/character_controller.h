#pragma once
/// ICharacterController: what a CharacterMotor asks, once per physics step, of whoever drives it: the rotation and
/// velocity to move with, which colliders count, and what to make of the surfaces it meets.
#include "engine/core/math.h"

namespace Engine {
class Collider;
}

namespace Motor {

/// What the motor concluded about a surface it met; the controller may overrule it.
struct HitStabilityReport {
  /// The surface is gentle enough to stand on.
  bool isStable = false;
};

/// Implemented by a component (an Engine::Object), so that the motor can hold it by Ref. The motor calls, in each
/// step: BeforeCharacterUpdate; OnDiscreteCollisionDetected for what it is pushed out of; OnGroundHit while
/// probing for ground; PostGroundingUpdate; UpdateRotation; UpdateVelocity; OnMovementHit for what the move
/// meets; AfterCharacterUpdate. ProcessHitStabilityReport comes before each OnGroundHit and OnMovementHit, and
/// IsColliderValidForCollisions whenever a collider is met. Every deltaTime is the physics step, in seconds.
class ICharacterController {
 public:
  virtual ~ICharacterController() = default;

  /// rotation comes in as the character's and goes out as what it should be after this step.
  virtual void UpdateRotation(Engine::Quaternion& rotation, float deltaTime) = 0;
  /// velocity (units per second) comes in as the last step left it and goes out as what to move with now.
  virtual void UpdateVelocity(Engine::Vector3& velocity, float deltaTime) = 0;
  virtual void BeforeCharacterUpdate(float /*deltaTime*/) {}
  /// The grounding of this step is known.
  virtual void PostGroundingUpdate(float /*deltaTime*/) {}
  /// The character has moved.
  virtual void AfterCharacterUpdate(float /*deltaTime*/) {}
  /// Whether the character collides with collider at all.
  virtual bool IsColliderValidForCollisions(const Engine::Collider& /*collider*/) { return true; }
  virtual void OnGroundHit(Engine::Collider& /*collider*/, const Engine::Vector3& /*normal*/,
                           const Engine::Vector3& /*point*/, HitStabilityReport& /*report*/) {}
  virtual void OnMovementHit(Engine::Collider& /*collider*/, const Engine::Vector3& /*normal*/,
                             const Engine::Vector3& /*point*/, HitStabilityReport& /*report*/) {}
  /// Called with the character's pose at the hit, before the motor acts on report.
  virtual void ProcessHitStabilityReport(Engine::Collider& /*collider*/, const Engine::Vector3& /*normal*/,
                                         const Engine::Vector3& /*point*/, const Engine::Vector3& /*characterPosition*/,
                                         const Engine::Quaternion& /*characterRotation*/,
                                         HitStabilityReport& /*report*/) {}
  /// collider was found overlapping the character at the start of a step (it moved into the character).
  virtual void OnDiscreteCollisionDetected(Engine::Collider& /*collider*/) {}
};

}  // namespace Motor
