#pragma once
/// CharacterJoint: holds its object's body to another (or to a fixed point in the world) at an anchor, letting it
/// twist about one axis and swing about the two across it within limits: the joint of a ragdoll's limbs.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody;

class CharacterJoint final : public Component {
 public:
  static void Describe(Type<CharacterJoint>& type);

  /// The body this one hangs from; empty: a fixed point in the world, where the anchor is when the joint forms.
  Ref<Rigidbody> connectedBody;
  /// Where the two meet, in this object's own space.
  Vector3 anchor{0, 0, 0};
  /// The twist axis, in this object's own space.
  Vector3 axis{1, 0, 0};
  /// The axis of the first swing, in this object's own space; the second swing turns about axis x swingAxis.
  Vector3 swingAxis{0, 1, 0};
  // Limits in degrees, measured from the pose the two bodies had when the joint first formed.
  float lowTwistLimit = -20;
  float highTwistLimit = 70;
  float swing1Limit = 40;  ///< At most 85: a wider swing about this axis cannot be told apart from a twist.
  float swing2Limit = 40;
  /// Whether the two bodies still collide with each other.
  bool enableCollision = false;
  // Authoring options that the solver has no use for; kept so that tools may set them.
  bool enableProjection = false;
  bool enablePreprocessing = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::uint64_t _physicsId = 0;
};

}  // namespace Engine
