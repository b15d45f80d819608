// Bodies: gravity, pushes, frozen axes, kinematic moves, smooth drawing between steps, and runs that repeat exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_settings.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using Engine::ForceMode;
using Engine::Vector3;

using BodiesTest = PhysicsTesting::PhysicsTest;

TEST_F(BodiesTest, ABodyFallsUnderTheSettingsGravityAndRestsOnTheFloor) {
  harness.App().Service<Engine::PhysicsSettings>().gravity = Vector3(0, -20, 0);
  Box("floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  auto& crate = Box("crate", Vector3(0, 10, 0), Vector3(1));
  Body(crate.GetSceneObject());
  // Twenty-five steps of 0.02 s. Since the speed is raised before the place, the fall is 0.008 *
  // 325 = 2.6 and not the 2.5 of the exact formula, and the crate is at 7.4.
  PhysicsSteps(25);
  // Half a second of steps that add the gravity to the speed, then the speed to the place.
  EXPECT_NEAR(crate.GetTransform().Position().y, 10 - 20 * 0.02f * 0.02f * (25 * 26 / 2.0f), 1e-3f);
  harness.StepSeconds(2);
  // The floor's top is at 0, so a crate one unit high rests with its centre at 0.5.
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(crate.GetComponent<Engine::Rigidbody>()->Velocity().y, 0, 0.05f);
}

TEST_F(BodiesTest, AFastBodySlidingOnTheFloorIsNotHeldBackByWhatItTouches) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 10));
  // Starts exactly on the floor's surface and far to the left, with room to slide.
  auto& crate = Box("crate", Vector3(-40, 0.5f, 0), Vector3(1));
  auto& body = Body(crate.GetSceneObject());
  harness.StepSeconds(0.5f);  // settled on the floor
  body.SetVelocity(Vector3(30, 0, 0));
  harness.StepSeconds(0.5f);
  // Friction alone slows it: 0.6 g takes about 3 units a second off each half second.
  EXPECT_NEAR(crate.GetTransform().Position().x, -40 + 30 * 0.5f - 0.5f * 0.6f * 9.81f * 0.25f, 0.5f);
  // The height is checked too, so a crate that hops off the floor does not pass as one that
  // slides.
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f);
}

struct PushCase {
  ForceMode mode;
  float speed;  ///< Units per second after one step of a push of 10 on 2 kilograms.
};

class PushTest : public PhysicsTesting::PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, EachForceModeChangesTheVelocityAsItSays) {
  auto& ball = Sphere("ball", Vector3(0), 0.5f);
  auto& body = Body(ball.GetSceneObject(), false, false);
  // A mass other than 1 is what separates the modes that divide by it from those that do not.
  body.mass = 2;
  harness.Step();
  body.AddForce(Vector3(10, 0, 0), GetParam().mode);
  PhysicsSteps(1);
  EXPECT_NEAR(body.Velocity().x, GetParam().speed, 1e-5f);
  // No further push is given, so a push that stayed in force would show as a second gain in speed.
  PhysicsSteps(1);
  EXPECT_NEAR(body.Velocity().x, GetParam().speed, 1e-5f);  // once, not again
}

// A push of 10 on 2 kilograms for a step of 0.02 s. Force gives 10 / 2 * 0.02 = 0.1, Acceleration
// ignores the mass and gives 10 * 0.02 = 0.2, Impulse ignores the time and gives 10 / 2 = 5, and
// VelocityChange ignores both.
INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         ::testing::Values(PushCase{ForceMode::Force, 0.1f}, PushCase{ForceMode::Acceleration, 0.2f},
                                           PushCase{ForceMode::Impulse, 5}, PushCase{ForceMode::VelocityChange, 10}));

TEST_F(BodiesTest, FrozenAxesNeitherMoveNorTurn) {
  auto& crate = Box("crate", Vector3(0, 5, 0), Vector3(1));
  auto& body = Body(crate.GetSceneObject());
  body.constraints = Engine::RigidbodyConstraints::FreezePositionY | Engine::RigidbodyConstraints::FreezeRotation;
  body.SetVelocity(Vector3(1, 3, 0));
  body.SetAngularVelocity(Vector3(0, 0, 5));
  harness.StepSeconds(1);
  // Compared exactly, despite the upward speed given above: a frozen axis must not drift even by a
  // rounding error. The free x axis below travels its one unit.
  EXPECT_EQ(crate.GetTransform().Position().y, 5);
  EXPECT_NEAR(crate.GetTransform().Position().x, 1, 0.03f);
  EXPECT_EQ(crate.GetTransform().Rotation(), Engine::Math::Identity());
}

TEST_F(BodiesTest, AKinematicBodyMovedByMovePositionTravelsAndPushesADynamicOne) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  auto& pusher = Box("pusher", Vector3(-2, 0.5f, 0), Vector3(1));
  auto& kinematic = Body(pusher.GetSceneObject(), true);
  auto& crate = Box("crate", Vector3(0, 0.5f, 0), Vector3(1));
  Body(crate.GetSceneObject());
  Vector3 at(-2, 0.5f, 0);
  int steps = 0;
  // The callback runs with the physics steps, not with the frames, so each move of 0.04 units
  // belongs to one step of 0.02 s. It holds the locals by reference and must be removed before
  // they go out of scope.
  auto mover = World().stepping.Add([&] {
    at.x += 2 * 0.02f;  // two units a second
    kinematic.MovePosition(at);
    ++steps;
  });
  harness.StepSeconds(2);
  mover.Remove();
  // Uses the steps counted by the callback, so the check does not depend on how many fit into two
  // seconds.
  EXPECT_NEAR(pusher.GetTransform().Position().x, -2 + 0.04f * steps, 1e-4f);
  // The velocity was not set anywhere; it follows from the moves: 0.04 / 0.02 = 2.
  EXPECT_NEAR(kinematic.Velocity().x, 2, 1e-3f);
  EXPECT_GT(crate.GetTransform().Position().x, 0.5f);  // pushed ahead of it
  // Two boxes one unit wide are at least 1 apart when they touch. The 0.95 allows the slight
  // overlap of a contact but not a pusher that passes into the crate.
  EXPECT_GE(crate.GetTransform().Position().x - pusher.GetTransform().Position().x, 0.95f);
}

class InterpolationTest : public PhysicsTesting::PhysicsTest,
                          public ::testing::WithParamInterface<Engine::RigidbodyInterpolation> {};

TEST_P(InterpolationTest, FiftyStepsASecondAreDrawnSmoothlyAtSixtyFrames) {
  auto& ball = Sphere("ball", Vector3(0), 0.5f);
  auto& body = Body(ball.GetSceneObject(), false, false);
  body.interpolation = GetParam();
  body.SetVelocity(Vector3(0, 0, 10));
  // Lets the drawn motion get going before it is measured.
  harness.Step(10);
  std::vector<float> moves;
  float last = ball.GetTransform().Position().z;
  for (int frame = 0; frame < 30; ++frame) {
    harness.Step();
    const float z = ball.GetTransform().Position().z;
    moves.push_back(z - last);
    last = z;
    // Never ahead of the simulation, and never more than a step behind it.
    EXPECT_LE(z, body.Position().z + 1e-4f);
    // One step covers 10 * 0.02 = 0.2 units, so this is the most that the drawn place may lag.
    EXPECT_GE(z, body.Position().z - 0.2f - 1e-4f);
  }
  const auto [least, most] = std::minmax_element(moves.begin(), moves.end());
  // With interpolation each frame shows the same advance, 10 / 60 = 0.167 units, so the least and
  // the greatest must agree. Without it the ball jumps by whole steps: 30 frames hold about 25 of
  // them, and the others stand still.
  if (GetParam() == Engine::RigidbodyInterpolation::Interpolate) {
    EXPECT_NEAR(*least, 10 / 60.0f, 1e-3f);
    EXPECT_NEAR(*most, 10 / 60.0f, 1e-3f);
  } else {
    EXPECT_EQ(*least, 0);  // a frame without a step shows no motion
    EXPECT_NEAR(*most, 0.2f, 1e-4f);
  }
}

TEST_P(InterpolationTest, ATeleportIsKeptThroughFramesWithoutAStep) {
  auto& ball = Sphere("ball", Vector3(0), 0.5f);
  auto& body = Body(ball.GetSceneObject(), false, false);
  body.interpolation = GetParam();
  body.SetVelocity(Vector3(0, 0, 10));
  harness.Step(10);
  // Every sixth frame has no physics step at 50 steps a second; teleport before each of the next six.
  for (int frame = 0; frame < 6; ++frame) {
    // The heights are 10 apart and the tolerance is 1, so a ball put back to its previous place
    // cannot pass.
    const float height = 50.0f + 10.0f * static_cast<float>(frame);
    ball.GetTransform().SetPosition(Vector3(0, height, 0));
    harness.Step();
    EXPECT_NEAR(ball.GetTransform().Position().y, height, 1.0f) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, InterpolationTest,
                         ::testing::Values(Engine::RigidbodyInterpolation::None,
                                           Engine::RigidbodyInterpolation::Interpolate));

/// Drops a tumbling pile of boxes and returns where each ends.
std::vector<float> DropAPile() {
  // A harness of its own for each call gives each run a fresh world, with nothing carried over
  // from the one before.
  Testing::Harness harness;
  Engine::RegisterPhysicsTypes(harness.App().Types());
  auto& floor = harness.Object("floor").AddComponent<Engine::BoxCollider>();
  floor.size = Vector3(20, 1, 20);
  floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
  std::vector<Engine::SceneObject*> boxes;
  for (int i = 0; i < 6; ++i) {
    auto& box = harness.Object("box");
    // The columns are shifted by 0.2 and the boxes start 1.1 apart, so they land off centre on one
    // another and topple. Box 5, for example, starts at (0.4, 7, 0).
    box.GetTransform().SetPosition(Vector3(0.2f * static_cast<float>(i % 3), 1.5f + 1.1f * static_cast<float>(i), 0));
    box.GetTransform().SetEulerAngles(Vector3(10.0f * static_cast<float>(i), 25, 0));
    box.AddComponent<Engine::BoxCollider>();
    box.AddComponent<Engine::Rigidbody>();
    boxes.push_back(&box);
  }
  harness.StepSeconds(3);
  std::vector<float> poses;
  for (auto* box : boxes) {
    const Vector3 position = box->GetTransform().Position();
    const Engine::Quaternion rotation = box->GetTransform().Rotation();
    // Seven numbers a box: three of place and four of rotation. The check on the spread below
    // relies on this stride.
    poses.insert(poses.end(), {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w});
  }
  return poses;
}

TEST(DeterminismTest, TheSameRunGivesTheSameResultsToTheLastBit) {
  const std::vector<float> first = DropAPile();
  // The vectors are compared without a tolerance, so one differing bit in a value fails the test.
  EXPECT_EQ(DropAPile(), first);
  float spread = 0;
  // A stride of 7 picks the x of each box. The greatest starting x is 0.4, so a value above 0.5
  // means that a box has moved sideways.
  for (std::size_t i = 0; i < first.size(); i += 7) spread = std::max(spread, std::abs(first[i]));
  EXPECT_GT(spread, 0.5f);  // the pile did tumble: there was something to repeat
}

}  // namespace
