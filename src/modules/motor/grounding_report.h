#pragma once
/// GroundingReport: what a CharacterMotor found beneath the character in one physics step.
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class Collider;
}

namespace Motor {

struct GroundingReport {
  /// Something lies within reach below the character, stable or not.
  bool foundAnyGround = false;
  /// What lies below is gentle enough to stand on, and the character was kept on it.
  bool isStableOnGround = false;
  /// Ungrounding was in force, so the motor did not look for ground.
  bool snappingPrevented = false;
  /// The ground's normal; the character's up when nothing was found.
  Engine::Vector3 groundNormal{0, 1, 0};
  Engine::Vector3 groundPoint{0, 0, 0};
  /// Reads as empty once the collider is gone.
  Engine::Ref<Engine::Collider> groundCollider;
};

}  // namespace Motor
