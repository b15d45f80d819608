// The walking player through its real motor and real frames: the stick's value becomes the requested direction,
// the player turns towards it and walks at the speed stat times the step, only while a tile lies ahead; gravity
// applies whatever lies ahead, a raised stat and friction take effect at the next step.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/arcade_idle/walking/walking_fixture.h"

namespace WalkingTesting {
namespace {

namespace Math = Engine::Math;

/// Degrees between the player's forward and direction.
float DegreesOff(const Motor::CharacterMotor& motor, const Vector3& direction) {
  const float cosine = Math::Clamp(Math::Dot(motor.CharacterForward(), Math::Normalized(direction)), -1.0f, 1.0f);
  return std::acos(cosine) * Math::Rad2Deg;
}

struct StickCase {
  bool normalize;
  Engine::Vector2 stick;
  Vector3 direction;
};

class StickTest : public WalkingTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickTest, TheStickBecomesTheRequestedDirectionOnTheGround) {
  const StickCase given = GetParam();
  Tile(0);
  MakePlayer();
  input->normalizeInput = given.normalize;
  harness.Step();
  Stick(given.stick.x, given.stick.y);
  EXPECT_LT(Math::Distance(mover->MoveDir(), given.direction), 1e-6f);
  EXPECT_EQ(mover->IsPlayerMoving(), given.direction != Vector3(0));
}

INSTANTIATE_TEST_SUITE_P(Sticks, StickTest,
                         ::testing::Values(StickCase{false, {0.3f, 0.4f}, {0.3f, 0, 0.4f}},
                                           StickCase{true, {0.3f, 0.4f}, {0.6f, 0, 0.8f}},
                                           StickCase{true, {0, 0}, {0, 0, 0}},
                                           StickCase{true, {5e-6f, 0}, {0, 0, 0}},  // too short to have a heading
                                           StickCase{false, {0, 0}, {0, 0, 0}}));

TEST_F(WalkingTest, TheWalkingVelocityIsTheSpeedTimesTheStep) {
  speed->SetValue(5);
  Tile(0);
  MakePlayer();
  harness.Step();
  Stick(0, 1);
  Steps(2);
  const Vector3 start = Feet();
  // 5 times 0.02 is 0.1 units a second, for one second.
  Steps(50);
  EXPECT_NEAR(Feet().z - start.z, 0.1f, 1e-4f);
  EXPECT_NEAR(Feet().x, 0, 1e-5f);
}

TEST_F(WalkingTest, ThePlayerStopsWhereNoTileLiesAheadAndWalksAgainOnceTurnedBack) {
  Tile(0);
  MakePlayer();
  harness.Step();
  Stick(0, 1);
  Steps(100);
  const float edge = Feet().z;
  // The ray ahead meets the ground half a unit in front of the player, and the tile ends at 1.
  EXPECT_GT(edge, 0.4f);
  EXPECT_LT(edge, 0.7f);
  EXPECT_FALSE(sensor->HasIncomingTile());
  Steps(25);
  EXPECT_FLOAT_EQ(Feet().z, edge);
  EXPECT_NEAR(Feet().y, 0, 0.02f) << "still on the tile";

  Stick(0, -1);
  Steps(50);
  EXPECT_LT(Feet().z, edge - 1);
  EXPECT_GT(Feet().z, -0.7f) << "and stops at the far edge";
  harness.ExpectNoErrors();
}

TEST_F(WalkingTest, WithoutATileAheadOnlyGravityMovesThePlayer) {
  MakePlayer({0, 10, 0});
  mover->gravity = {0, -50, 0};
  harness.Step();
  Stick(0, 1);
  Steps(1);
  const Vector3 start = Feet();
  // -50 times 0.02 is -1 unit a second, anew each step.
  Steps(50);
  EXPECT_NEAR(Feet().y - start.y, -1, 1e-3f);
  EXPECT_NEAR(Feet().z, start.z, 1e-6f);
}

TEST_F(WalkingTest, ARaisedSpeedStatTakesEffectAtTheNextStep) {
  for (float z : {0.0f, 2.0f, 4.0f}) Tile(z);
  MakePlayer();
  harness.Step();
  Stick(0, 1);
  Steps(5);
  float before = Feet().z;
  Steps(1);
  EXPECT_NEAR(Feet().z - before, walkingSpeed * 0.02f * 0.02f, 1e-5f);
  speed->SetValue(2 * walkingSpeed);
  before = Feet().z;
  Steps(1);
  EXPECT_NEAR(Feet().z - before, 2 * walkingSpeed * 0.02f * 0.02f, 1e-5f);
}

TEST_F(WalkingTest, FrictionAsLargeAsTheSpeedHoldsThePlayerWhileItTurns) {
  Tile(0);
  MakePlayer();
  harness.Step();
  mover->SetFriction(walkingSpeed);
  EXPECT_EQ(mover->FrictionSpeed(), walkingSpeed);
  Stick(1, 0);
  Steps(1);
  // Each step turns a fifth of what is left: 90 degrees become 72.
  EXPECT_NEAR(DegreesOff(*motor, {1, 0, 0}), 72, 0.1f);
  Steps(49);
  EXPECT_LT(DegreesOff(*motor, {1, 0, 0}), 0.05f);
  EXPECT_NEAR(Feet().x, 0, 1e-5f);
  EXPECT_NEAR(Feet().z, 0, 1e-5f);

  // A released stick stops the walk and the turn where they are.
  mover->SetFriction(0);
  Stick(0.3f, -1);
  Steps(2);
  Stick(0, 0);
  const Vector3 stopped = Feet();
  const Engine::Quaternion facing = motor->Rotation();
  Steps(20);
  EXPECT_FALSE(mover->IsPlayerMoving());
  EXPECT_LT(Math::Distance(Feet(), stopped), 1e-5f);
  EXPECT_EQ(motor->Rotation(), facing);
}

}  // namespace
}  // namespace WalkingTesting
