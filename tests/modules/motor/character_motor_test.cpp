// The motor sweeps its capsule so that a fast fall lands on a thin platform, slides along walls, stands on gentle
// slopes and slides off steep ones, lets a jump leave the ground only when ungrounded, is pushed out of what moves
// into it but never through a wall or out of its plane, forgets ground that goes away, and draws smoothly.
#include <cmath>

#include "tests/modules/motor/motor_fixture.h"

namespace MotorTesting {
namespace {

using Engine::Math::Euler;

/// How high the feet of a character at rest stand above the surface under them.
constexpr float resting = Motor::CharacterMotor::CollisionOffset;

TEST_F(MotorTest, AFallAtAHundredUnitsASecondLandsOnAThinPlatform) {
  // Two units a step against a platform a fortieth as thick: only a sweep finds it.
  Engine::BoxCollider& platform = Box("platform", Vector3(0, 0, 0), Vector3(4, 0.05f, 4));
  Character character = Make(Vector3(0.3f, 10, 0));
  character.driver->gravity = Vector3(0, -10000, 0);
  character.driver->maxFall = 100;
  Steps(12);

  const Motor::GroundingReport& ground = character.motor->Grounding();
  EXPECT_TRUE(ground.isStableOnGround);
  EXPECT_EQ(ground.groundCollider, &platform);
  EXPECT_NEAR(character.motor->Position().y, 0.025f + resting, 1e-3f);
  EXPECT_FLOAT_EQ(character.motor->Position().x, 0.3f);
  harness.ExpectNoErrors();
}

TEST_F(MotorTest, SlidesAlongAWallInsteadOfStopping) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Box("wall", Vector3(2, 1, 0), Vector3(1, 4, 40));  // its face at x = 1.5
  Character character = Make(Vector3(0, 0.5f, 0));
  character.driver->move = Vector3(5, 0, 5);
  Steps(50);

  const Vector3 at = character.motor->Position();
  EXPECT_NEAR(at.x, 1.5f - 0.5f - resting, 2e-3f) << "against the wall, not in it";
  EXPECT_GT(at.z, 4.5f) << "the move along the wall goes on at full speed";
  EXPECT_NEAR(at.y, resting, 2e-3f);
  EXPECT_TRUE(character.motor->Grounding().isStableOnGround);
}

struct SlopeCase {
  float degrees;
  bool stands;
};

class SlopeTest : public MotorTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, StandsOnAGentleSlopeAndSlidesOffASteepOne) {
  const SlopeCase slope = GetParam();
  Box("slope", Vector3(0, 0, 0), Vector3(60, 1, 10), Euler(Vector3(0, 0, slope.degrees)));
  Character character = Make(Vector3(0, 3, 0));
  Steps(30);
  const Vector3 settled = character.motor->Position();
  Steps(25);
  const Vector3 later = character.motor->Position();
  const Motor::GroundingReport& ground = character.motor->Grounding();

  EXPECT_TRUE(ground.foundAnyGround);
  EXPECT_NEAR(Engine::Math::Angle(ground.groundNormal, Vector3(0, 1, 0)), slope.degrees, 0.5f);
  EXPECT_EQ(ground.isStableOnGround, slope.stands);
  if (slope.stands) {
    EXPECT_LT(Engine::Math::Distance(settled, later), 1e-3f);
  } else {
    EXPECT_LT(later.y, settled.y - 1) << "slides down the slope";
    EXPECT_GT(std::abs(later.x - settled.x), 0.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest, ::testing::Values(SlopeCase{30, true}, SlopeCase{70, false}));

class UngroundTest : public MotorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UngroundTest, AJumpLeavesTheGroundOnlyWhenUngrounded) {
  const bool unground = GetParam();
  Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Character character = Make(Vector3(0, 0.2f, 0));
  Steps(20);
  ASSERT_TRUE(character.motor->Grounding().isStableOnGround);

  character.driver->ungroundOnJump = unground;
  character.driver->jump = 10;
  Steps(2);
  EXPECT_NE(character.motor->Grounding().isStableOnGround, unground);
  Steps(3);
  if (unground) {
    EXPECT_GT(character.motor->Position().y, 0.5f);
  } else {
    EXPECT_NEAR(character.motor->Position().y, resting, 1e-3f) << "kept on the ground it stood on";
  }
}

INSTANTIATE_TEST_SUITE_P(Unground, UngroundTest, ::testing::Bool());

class PusherTest : public MotorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PusherTest, APusherMovesItOutOfTheOverlapButNotThroughAWallNorOutOfItsPlane) {
  const bool hasBody = GetParam();
  Box("wall", Vector3(1.5f, 1, 0), Vector3(1, 4, 4));  // its face at x = 1
  Engine::SceneObject& drone = Place("drone", Vector3(-1.5f, 1, -0.4f));
  drone.AddComponent<Engine::SphereCollider>().radius = 0.5f;
  if (hasBody) drone.AddComponent<Engine::Rigidbody>().isKinematic = true;
  Character character = Make(Vector3(0, 0, 0));
  character.driver->gravity = Vector3(0);
  character.motor->constrainToPlane = true;

  // Moved by its transform, a frame at a time, as the drones are.
  auto flyTo = [&](float x) {
    for (Vector3 at = drone.GetTransform().Position(); at.x < x; at.x += 0.05f) {
      drone.GetTransform().SetPosition(at);
      harness.Step();
    }
    Steps(2);
  };
  flyTo(-0.8f);
  const Vector3 pushed = character.motor->Position();
  const Vector3 axis(pushed.x, 1, pushed.z);
  const Vector3 between = drone.GetTransform().Position() - axis;
  EXPECT_GT(pushed.x, 0.1f);
  EXPECT_GE(std::hypot(between.x, between.z), 1 - 1e-3f) << "no longer overlapping";
  EXPECT_EQ(pushed.z, 0) << "the push across the plane is dropped";
  ASSERT_FALSE(character.driver->discrete.empty());
  EXPECT_EQ(character.driver->discrete.front(), "drone");

  flyTo(0.3f);
  const Vector3 squeezed = character.motor->Position();
  EXPECT_LE(squeezed.x, 1 - 0.5f + 1e-3f) << "not into the wall";
  EXPECT_GT(squeezed.x, 0.45f);
  EXPECT_EQ(squeezed.z, 0);
  EXPECT_NEAR(squeezed.y, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Pushers, PusherTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KinematicBody" : "BareCollider"; });

class VanishingGroundTest : public MotorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VanishingGroundTest, GroundSwitchedOffOrDestroyedIsForgotten) {
  const bool destroy = GetParam();
  Engine::BoxCollider& platform = Box("platform", Vector3(0, -0.5f, 0), Vector3(4, 1, 4));
  Character character = Make(Vector3(0, 0.2f, 0));
  Steps(10);
  ASSERT_EQ(character.motor->Grounding().groundCollider, &platform);

  if (destroy) {
    harness.App().Destroy(platform.GetSceneObject());
  } else {
    platform.SetEnabled(false);
  }
  Steps(10);
  EXPECT_FALSE(character.motor->Grounding().foundAnyGround);
  EXPECT_FALSE(character.motor->Grounding().groundCollider);
  EXPECT_FALSE(character.motor->LastGrounding().groundCollider);
  EXPECT_LT(character.motor->Position().y, -0.5f) << "falls where the platform was";
  harness.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Ground, VanishingGroundTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Destroyed" : "SwitchedOff"; });

TEST_F(MotorTest, TheDrawnTransformMovesSmoothlyBetweenStepsAndFollowsAMove) {
  Character character = Make(Vector3(0, 0, 0));
  character.driver->gravity = Vector3(0);
  character.driver->move = Vector3(6, 0, 0);
  character.driver->turnTo = Engine::Math::LookRotation(Vector3(1, 0, 0));
  const Engine::Transform& transform = character.motor->GetTransform();
  Steps(3);

  // 6 units a second, simulated in steps of 0.12 units, shown at 60 frames: 0.1 units a frame, every frame.
  float last = transform.Position().x;
  for (int frame = 0; frame < 12; ++frame) {
    harness.Step();
    const float now = transform.Position().x;
    EXPECT_NEAR(now - last, 0.1f, 1e-4f) << "frame " << frame;
    const float behind = character.motor->Position().x - now;
    EXPECT_GE(behind, -1e-5f);
    EXPECT_LE(behind, 0.12f + 1e-5f) << "at most one step behind the simulation";
    last = now;
  }
  EXPECT_NEAR(Engine::Math::Distance(character.motor->CharacterForward(), Vector3(1, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(Engine::Math::Angle(transform.Rotation(), character.motor->Rotation()), 0, 1e-3f);

  // Put somewhere else by its transform just before a frame without a step, it shows there at once, and goes on
  // from there: not swept or drawn along the way.
  const Engine::Time& time = harness.App().GetTime();
  auto nextFrameSteps = [&] { return time.FixedTime() + 0.02 <= time.TimeAsDouble() + 1.0 / 60 + 1e-7; };
  while (nextFrameSteps()) harness.Step();
  character.motor->GetSceneObject().GetTransform().SetPosition(Vector3(50, 2, 0));
  harness.Step();
  EXPECT_EQ(transform.Position(), Vector3(50, 2, 0));
  Steps(1);
  EXPECT_NEAR(character.motor->Position().x, 50.12f, 1e-4f);
  EXPECT_EQ(character.motor->Position().y, 2);
  EXPECT_GE(transform.Position().x, 50);
}

}  // namespace
}  // namespace MotorTesting
