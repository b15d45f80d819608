// What the controller hears from the motor: its callbacks in order, the grounding of this step and the last, the
// colliders it refuses and the stability it overrules; and a controller that throws does not stop the motor.
#include "tests/modules/motor/motor_fixture.h"

namespace MotorTesting {
namespace {

using Seen = Driver::Seen;

/// The grounding seen in each step, with each run of equal steps written once.
std::vector<Seen> Runs(const std::vector<Seen>& seen) {
  std::vector<Seen> runs;
  for (const Seen& step : seen) {
    if (runs.empty() || !(runs.back() == step)) runs.push_back(step);
  }
  return runs;
}

TEST_F(MotorTest, TheControllerSeesTheGroundingOfThisStepAndTheLast) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Character character = Make(Vector3(0, 1, 0));
  Steps(25);
  character.driver->jump = 10;
  Steps(45);

  const std::vector<Seen> expected{
      {false, false},  // falling
      {true, false},   // the step it lands in
      {true, true},    // standing, and the step that jumps
      {false, true},   // the first step off the ground
      {false, false},  // in the air
      {true, false},   // down again
      {true, true},
  };
  EXPECT_EQ(Runs(character.driver->seen), expected);
}

TEST_F(MotorTest, AsksTheControllerInOrderEachStep) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Box("wall", Vector3(2, 1, 0), Vector3(1, 4, 40));
  Character character = Make(Vector3(0.9f, 0, 0));
  character.driver->move = Vector3(5, 0, 0);
  Steps(10);

  character.driver->journaling = true;
  Steps(1);
  const std::vector<std::string> expected{
      "BeforeCharacterUpdate", "OnGroundHit floor",  "PostGroundingUpdate",  "UpdateRotation",
      "UpdateVelocity",        "OnMovementHit wall", "AfterCharacterUpdate",
  };
  EXPECT_EQ(character.driver->journal, expected);
}

TEST_F(MotorTest, ARefusedColliderIsPassedThrough) {
  Engine::BoxCollider& floor = Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Character character = Make(Vector3(0, 0.5f, 0));
  character.driver->refused = &floor;
  Steps(25);
  EXPECT_LT(character.motor->Position().y, -1);
  EXPECT_FALSE(character.motor->Grounding().foundAnyGround);
}

TEST_F(MotorTest, TheControllerMayOverruleStability) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Character character = Make(Vector3(0, 0.5f, 0));
  character.driver->nothingIsStable = true;
  Steps(25);
  const Motor::GroundingReport& ground = character.motor->Grounding();
  EXPECT_TRUE(ground.foundAnyGround);
  EXPECT_FALSE(ground.isStableOnGround);
  EXPECT_NEAR(character.motor->Position().y, Motor::CharacterMotor::CollisionOffset, 1e-3f)
      << "rests on it all the same";
}

TEST_F(MotorTest, AThrowingControllerIsLoggedAndTheStepGoesOn) {
  Character character = Make(Vector3(0, 0, 0));
  character.driver->gravity = Vector3(0);
  character.driver->move = Vector3(5, 0, 0);
  character.driver->throwOnRotation = true;
  Steps(10);
  EXPECT_TRUE(harness.Logged("no rotation today"));
  EXPECT_NEAR(character.motor->Position().x, 0.1f * 10, 1e-4f);
}

struct TangentCase {
  Vector3 direction;
  Vector3 normal;
  Vector3 tangent;
};

class TangentTest : public MotorTest, public ::testing::WithParamInterface<TangentCase> {};

TEST_P(TangentTest, ADirectionTurnsIntoTheSurfaceKeepingItsHeading) {
  const TangentCase given = GetParam();
  Character character = Make(Vector3(0, 0, 0));
  const Vector3 tangent = character.motor->GetDirectionTangentToSurface(given.direction, given.normal);
  EXPECT_LT(Engine::Math::Distance(tangent, given.tangent), 1e-5f) << tangent.x << " " << tangent.y << " " << tangent.z;
}

const float half = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(
    Tangents, TangentTest,
    ::testing::Values(TangentCase{{2, 0, 0}, {-half, half, 0}, {half, half, 0}},   // up a slope
                      TangentCase{{2, 0, 0}, {half, half, 0}, {half, -half, 0}},   // down one
                      TangentCase{{0, 0, -1}, {0, half, half}, {0, half, -half}},  // up one, along another axis
                      TangentCase{{0, -5, 0}, {0, 1, 0}, {0, 0, 0}}));             // straight down: no heading

}  // namespace
}  // namespace MotorTesting
