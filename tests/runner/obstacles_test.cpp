// The obstacle motions loop for ever: a hammer rises regaining its shape and slams down squashed, a block slides
// from side to side out of step with its twin, a pendulum swings either side of hanging straight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/application.h"
#include "runner/obstacles/hammer_drop.h"
#include "runner/obstacles/move_local_loop.h"
#include "runner/obstacles/pendulum_motion.h"
#include "tests/runner/runner_fixture.h"

namespace RunnerTesting {
namespace {

using Engine::Vector3;

// With up turned to -x, rising lowers x from its start at 1, so the height is 1 - x and the top
// lies at x = -2. A hammer that moved along the world's y instead would show no rise at all.
TEST_F(RunnerTest, AHammerStartsSquashedAndIsWholeAtTheTopAlongItsUpDirection) {
  Engine::SceneObject& hammer = harness.Object("Hammer");
  hammer.GetTransform().SetPosition({1, 0, 5});
  hammer.GetTransform().SetRotation(Engine::Math::Euler({0, 0, 90}));  // up is -x
  auto& drop = hammer.AddComponent<Runner::Core::HammerDrop>();
  drop.hammer = hammer;
  harness.Step();
  EXPECT_EQ(hammer.GetTransform().LocalScale(), Vector3(1.5f, 0.5f, 1.5f));

  // Within its first second and a half it reaches the top once: whole, 3 units up.
  float highest = 0;
  Vector3 scaleAtTop{0, 0, 0};
  for (int i = 0; i < 90; ++i) {
    harness.Step();
    const float risen = 1 - hammer.GetTransform().Position().x;
    // Keeps the scale of the highest frame seen, so shape and height are compared at the same
    // moment. A frame need not land exactly on the top, hence the tolerances below.
    if (risen > highest) {
      highest = risen;
      scaleAtTop = hammer.GetTransform().LocalScale();
    }
  }
  EXPECT_NEAR(highest, 3, 0.05f);
  EXPECT_NEAR(scaleAtTop.x, 1, 0.02f);
  EXPECT_NEAR(scaleAtTop.y, 1, 0.02f);
  harness.StepSeconds(3);
  EXPECT_GE(1 - hammer.GetTransform().Position().x, -1e-4f) << "never below the ground";
  EXPECT_LE(1 - hammer.GetTransform().Position().x, 3 + 1e-4f);
  harness.ExpectNoErrors();
}

TEST_F(RunnerTest, TwoEqualSlidersStartedTogetherMoveOutOfStepWithinTheirLane) {
  // Both sliders get the same settings and start in the same frame, so only their own delays can
  // separate them.
  auto slider = [&](const char* name) -> Engine::SceneObject& {
    Engine::SceneObject& object = harness.Object(name);
    object.GetTransform().SetLocalPosition({0, 2, 7});
    auto& loop = object.AddComponent<Runner::Core::MoveLocalLoop>();
    loop.target = object;
    return object;
  };
  Engine::SceneObject& a = slider("A");
  Engine::SceneObject& b = slider("B");
  harness.Step();
  // The first frame puts x at the left end of the lane and leaves y and z as they were set.
  EXPECT_EQ(a.GetTransform().LocalPosition(), Vector3(-2, 2, 7));
  bool apart = false;
  for (int i = 0; i < 180; ++i) {
    harness.Step();
    const Vector3 pa = a.GetTransform().LocalPosition();
    EXPECT_LE(std::abs(pa.x), 2 + 1e-4f);
    EXPECT_EQ(pa.y, 2);
    // Remembers a gap once seen: the two may cross or meet again later without undoing the result.
    apart = apart || std::abs(pa.x - b.GetTransform().LocalPosition().x) > 0.3f;
  }
  EXPECT_TRUE(apart) << "independent random delays";
}

TEST_F(RunnerTest, APendulumSwingsFromOneSideToTheOtherAndBack) {
  Engine::SceneObject& pendulum = harness.Object("Pendulum");
  auto& motion = pendulum.AddComponent<Runner::Core::PendulumMotion>();
  motion.target = pendulum;
  motion.oscillateBy = 30;
  // Euler angles may come back as 330 for a tilt of -30. DeltaAngle brings them into the signed
  // range, without which the least and most below would mean nothing.
  auto tilt = [&] { return Engine::Math::DeltaAngle(0, pendulum.GetTransform().LocalEulerAngles().z); };
  harness.Step();
  // oscillateBy is the tilt to each side of hanging straight, so 30 makes a full swing of 60
  // degrees.
  EXPECT_NEAR(tilt(), -30, 0.5f) << "tilted to one side first";
  float least = 0;
  float most = 0;
  for (int i = 0; i < 180; ++i) {
    harness.Step();
    least = std::min(least, tilt());
    most = std::max(most, tilt());
  }
  // The motion begins at -30, so reaching +30 within the three seconds is what proves that it
  // crosses to the other side.
  EXPECT_NEAR(most, 30, 0.5f);
  EXPECT_NEAR(least, -30, 0.5f);
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace RunnerTesting
