// A ragdoll: capsules held together by character joints fall as one, each joint holding its anchor and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/character_joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

constexpr float twistLimit = 20;
constexpr float swingLimit = 30;
constexpr float tolerance = 5;  ///< Degrees a joint's solver may overshoot in a hard landing.

/// The turn of child relative to parent, as angles about the joint's twist, first and second swing axes (degrees):
/// the joints here have their twist axis along the limbs (x) and their first swing about y.
Vector3 JointAngles(const Quaternion& parent, const Quaternion& child) {
  const glm::mat3 m = glm::mat3_cast(glm::conjugate(parent) * child);
  // Angles about x, then y, then z, taken the way the solver measures them; m[column][row].
  const float twist = std::atan2(-m[1][2], m[2][2]);
  const float swing1 = std::asin(std::clamp(m[0][2], -1.0f, 1.0f));
  const float swing2 = std::atan2(-m[0][1], m[0][0]);
  return Vector3(twist, swing1, swing2) * Engine::Math::Rad2Deg;
}

class RagdollTest : public PhysicsTesting::PhysicsTest {
 protected:
  /// A capsule limb along x, one unit long, centred at x (world). It is jointed to parent at its end towards the
  /// parent: side -1 when the parent lies to its left, +1 to its right.
  Engine::SceneObject& Limb(const char* name, float x, Engine::SceneObject* parent, float side) {
    auto& limb = harness.Object(name, parent);
    limb.GetTransform().SetPosition(Vector3(x, 3, 0));
    auto& capsule = limb.AddComponent<Engine::CapsuleCollider>();
    capsule.radius = 0.2f;
    capsule.height = 1;
    capsule.direction = 0;
    Body(limb);
    if (parent != nullptr) {
      auto& joint = limb.AddComponent<Engine::CharacterJoint>();
      joint.connectedBody = parent->GetComponent<Engine::Rigidbody>();
      joint.anchor = Vector3(0.5f * side, 0, 0);
      joint.axis = Vector3(1, 0, 0);
      joint.swingAxis = Vector3(0, 1, 0);
      joint.lowTwistLimit = -twistLimit;
      joint.highTwistLimit = twistLimit;
      joint.swing1Limit = swingLimit;
      joint.swing2Limit = swingLimit;
      joints.push_back({parent, &limb, side});
    }
    return limb;
  }

  struct Held {
    Engine::SceneObject* parent;
    Engine::SceneObject* child;
    float side;
  };
  std::vector<Held> joints;
};

TEST_F(RagdollTest, JointedCapsulesFallTogetherAndStayWithinTheirLimits) {
  // The torso lands on a pillar and the arms hang down on both sides.
  Box("pillar", Vector3(0, -0.5f, 0), Vector3(1, 1, 1));
  auto& torso = Limb("torso", 0, nullptr, 0);
  auto& left = Limb("left", -1, &torso, 1);
  auto& leftHand = Limb("leftHand", -2, &left, 1);
  auto& right = Limb("right", 1, &torso, -1);
  auto& rightHand = Limb("rightHand", 2, &right, -1);
  rightHand.GetComponent<Engine::Rigidbody>()->SetAngularVelocity(Vector3(15, 0, 0));  // wrung about its length

  Vector3 widest(0);
  float widestGap = 0;
  for (int frame = 0; frame < 180; ++frame) {
    harness.Step();
    for (const Held& joint : joints) {
      const Vector3 angles =
          glm::abs(JointAngles(joint.parent->GetTransform().Rotation(), joint.child->GetTransform().Rotation()));
      widest = glm::max(widest, angles);
      const Vector3 held = joint.child->GetTransform().TransformPoint(Vector3(0.5f * joint.side, 0, 0));
      const Vector3 holder = joint.parent->GetTransform().TransformPoint(Vector3(-0.5f * joint.side, 0, 0));
      widestGap = std::max(widestGap, Engine::Math::Distance(held, holder));
    }
  }
  EXPECT_NEAR(torso.GetTransform().Position().y, 0.2f, 0.05f);  // fell onto the pillar
  for (const auto* hand : {&leftHand, &rightHand}) {
    EXPECT_LT(hand->GetTransform().Position().y, -0.5f);  // hanging down
  }
  EXPECT_LT(widestGap, 0.05f);  // the joints held
  EXPECT_LE(widest.x, twistLimit + tolerance);
  EXPECT_LE(widest.y, swingLimit + tolerance);
  EXPECT_LE(widest.z, swingLimit + tolerance);
  EXPECT_GT(widest.x, twistLimit - tolerance);  // the limits were reached, not merely left alone
  EXPECT_GT(widest.z, swingLimit - tolerance);
  harness.ExpectNoErrors();
}

}  // namespace
