// The falling mover through the real character motor and physics, at 60 frames and 50 physics steps a second.
#include "gameplay/player/skarv_mover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/particle_system.h"
#include "gameplay/player/skarv_player.h"
#include "tests/gameplay/support/fall_fixture.h"

namespace {

using Engine::Vector3;
using FallTesting::FallTest;

constexpr float step = 0.02f;

class SkarvMoverTest : public FallTest {
 protected:
  /// Counts physics steps, so that events can be placed in them.
  void CountSteps() {
    OnEachStep([this] { ++steps; });
  }
  /// Records the step each raise of event happened in.
  void Note(Engine::Event<>& event, std::vector<int>& at) {
    event.Add([this, &at] { at.push_back(steps); });
  }
  /// A platform with its top at y = 0.
  void Floor() { Box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }

  int steps = 0;
};

TEST_F(SkarvMoverTest, ALongFallSettlesJustAboveTheLimitWithFallingRaisedInEveryDownwardStep) {
  CountSteps();
  FallTesting::Player player = MakePlayer({0, 0, 0});
  std::vector<int> falling;
  Note(player.mover->OnFalling, falling);
  harness.StepSeconds(6);

  // Clamped to 100 before gravity (to 100.6) and drag (to about 100.4).
  EXPECT_NEAR(player.mover->CurrentVelocity().y, -100.6f / (1 + 0.1f * step), 1e-3f);
  const float before = player.motor->Position().y;
  const int stepsBefore = steps;
  harness.StepSeconds(1);
  EXPECT_NEAR((player.motor->Position().y - before) / ((steps - stepsBefore) * step), -100.399f, 0.01f);
  // Only the very first step starts from rest.
  ASSERT_FALSE(falling.empty());
  EXPECT_EQ(static_cast<int>(falling.size()), steps - 1);
  EXPECT_EQ(falling.front(), 2);
}

TEST_F(SkarvMoverTest, HoldingTheFingerOnAPlatformJumpsAgainOneStepAfterEachLanding) {
  Floor();
  CountSteps();
  FallTesting::Player player = MakePlayer({0, 0.01f, 0});
  std::vector<int> jumps, lands;
  Note(player.mover->OnJump, jumps);
  Note(player.mover->OnLand, lands);
  harness.StepSeconds(0.5f);
  ASSERT_EQ(lands.size(), 1u) << "landed once on the floor";
  EXPECT_TRUE(jumps.empty()) << "no jump while the level is not running";

  Press();
  harness.StepSeconds(2.5f);
  ASSERT_GE(jumps.size(), 3u);
  ASSERT_GE(lands.size(), 3u);
  for (std::size_t i = 1; i < jumps.size(); ++i) {
    EXPECT_EQ(jumps[i], lands[i] + 1) << "jump " << i;
    // Up at 10 against 30 of gravity: about two thirds of a second, 33 or 34 steps.
    EXPECT_NEAR(lands[i] - jumps[i - 1], 34, 1) << "flight " << i;
  }

  Release();
  harness.StepSeconds(1.5f);
  const std::size_t jumpsAfterRelease = jumps.size();
  harness.StepSeconds(1);
  EXPECT_EQ(jumps.size(), jumpsAfterRelease) << "no jumps once the finger is up and the character has landed";
}

TEST_F(SkarvMoverTest, OnlyTheFirstAirborneStepAfterWalkingOffAllowsAJump) {
  struct Case {
    int requestInAirStep;  ///< 1: the first step without ground.
    bool jumps;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.requestInAirStep);
    auto& floor = Box("Ledge", {0, -0.5f, 0}, {4, 1, 4});
    CountSteps();
    FallTesting::Player player = MakePlayer({0, 0.01f, 0});
    std::vector<int> jumps;
    Note(player.mover->OnJump, jumps);
    if (!Driver().LevelRunning()) StartLevel();
    harness.StepSeconds(0.3f);
    ASSERT_TRUE(player.motor->Grounding().isStableOnGround);

    // The ledge goes away under the character, as if it had walked off it.
    floor.SetEnabled(false);
    const int gone = steps;
    OnEachStep([&, gone] {
      if (steps == gone + c.requestInAirStep) player.mover->RequestJump();
    });
    harness.StepSeconds(0.3f);
    EXPECT_EQ(!jumps.empty(), c.jumps);

    for (Engine::SceneObject* root : Level().RootObjects()) {
      if (root->Name() != "Context" && root->Name() != "Level" && root->Name() != "Sounds") App().Destroy(*root);
    }
    harness.Step();
    steps = 0;
  }
}

TEST_F(SkarvMoverTest, AForcedJumpInMidAirSetsTheVerticalSpeedToJumpSpeed) {
  Floor();
  FallTesting::Player player = MakePlayer({0, 0.01f, 0});
  StartLevel();
  harness.StepSeconds(0.3f);
  player.mover->RequestJump();
  harness.StepSeconds(0.5f);  // past the top of the jump, falling
  ASSERT_LT(player.mover->CurrentVelocity().y, -3);

  player.mover->RequestJump();
  harness.StepSeconds(0.1f);
  EXPECT_LT(player.mover->CurrentVelocity().y, -3) << "a plain request in mid-air does nothing";

  float before = 0;
  int stepsSeen = 0;
  std::vector<float> rises;
  OnEachStep([&] {
    if (stepsSeen++ > 0) rises.push_back((player.motor->Position().y - before) / step);
    before = player.motor->Position().y;
  });
  player.mover->ForceJump();
  harness.StepSeconds(0.1f);
  ASSERT_GE(rises.size(), 2u);
  // The step of the jump moves at exactly JumpSpeed upward: the fall's speed was replaced, not added to.
  EXPECT_NEAR(rises[0], 10, 1e-3f);
  EXPECT_NEAR(rises[1], (10 - 30 * step) / (1 + 0.1f * step), 1e-3f);
}

TEST_F(SkarvMoverTest, AForcedFlagSetBeforeTheLevelRunsMakesTheNextRequestJumpInTheAir) {
  FallTesting::Player player = MakePlayer({0, 0, 0});
  std::vector<int> jumps;
  Note(player.mover->OnJump, jumps);
  player.mover->ForceJump();
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(jumps.empty()) << "no request while the level is not running";
  StartLevel();
  player.mover->RequestJump();
  harness.StepSeconds(0.1f);
  EXPECT_EQ(jumps.size(), 1u);
}

TEST_F(SkarvMoverTest, KicksAddedBeforeAStepAreAppliedOnceThenCleared) {
  FallTesting::Player player = MakePlayer({0, 0, 0});
  harness.StepSeconds(0.5f);
  std::vector<float> rises;  // rises[i]: the vertical speed that step i moved at
  float before = 0;
  int n = 0;
  OnEachStep([&] {
    const float now = player.motor->Position().y;
    if (n > 0) rises.push_back((now - before) / step);
    before = now;
    if (n == 2) {
      player.mover->AddVelocity({0, 5, 0});
      player.mover->AddVelocity({0, 5, 0});
      EXPECT_EQ(player.mover->InternalVelocityAdd(), Vector3(0, 10, 0));
    }
    ++n;
  });
  harness.Step(6);
  ASSERT_GE(rises.size(), 4u);
  EXPECT_EQ(player.mover->InternalVelocityAdd(), Vector3(0, 0, 0));
  // Falling at about 15: each step adds 0.6 of fall and drag takes a little; the kicked step adds 10 once.
  EXPECT_NEAR(rises[1] - rises[0], -0.57f, 0.05f);
  EXPECT_NEAR(rises[2] - rises[1], 10 - 0.57f, 0.05f);
  EXPECT_NEAR(rises[3] - rises[2], -0.58f, 0.05f);
}

TEST_F(SkarvMoverTest, WithoutInputSidewaysAirSpeedDecaysByAirControlAndDrag) {
  FallTesting::Player player = MakePlayer({0, 0, 0});
  harness.StepSeconds(0.1f);
  player.mover->AddVelocity({10, 0, 0});
  std::vector<float> sideways;
  OnEachStep([&] { sideways.push_back(player.mover->CurrentVelocity().x); });
  harness.StepSeconds(0.5f);
  ASSERT_GE(sideways.size(), 5u);
  // Each step keeps (1 - 5 x 0.02) / (1 + 0.1 x 0.02) of it; the first record precedes the kick.
  EXPECT_NEAR(sideways[2], 10 * 0.9f / 1.002f, 1e-3f);
  for (std::size_t i = 3; i < sideways.size(); ++i) EXPECT_NEAR(sideways[i] / sideways[i - 1], 0.9f / 1.002f, 1e-4f);
}

TEST_F(SkarvMoverTest, LandingRaisesLandAndPlaysTheEffectWhereTheCharacterLands) {
  Floor();
  FallTesting::Player player = MakePlayer({2, 3, 0});
  Engine::SceneObject& effectObject = Object("LandEffect", {2, 4, 0}, player.object);
  auto& effect = effectObject.AddComponent<Engine::ParticleSystem>();
  effect.playOnStart = false;
  player.mover->landEffect = &effect;
  std::vector<int> lands;
  Note(player.mover->OnLand, lands);
  harness.StepSeconds(1);
  ASSERT_EQ(lands.size(), 1u);
  EXPECT_EQ(effectObject.Parent(), nullptr) << "left behind, not carried along";
  EXPECT_NEAR(effectObject.GetTransform().Position().x, 2, 1e-3f);
  EXPECT_NEAR(effectObject.GetTransform().Position().y, 0, 0.1f);
  EXPECT_TRUE(effect.IsPlaying());
  harness.ExpectNoErrors();
}

TEST_F(SkarvMoverTest, TheCharacterTurnsTowardTheLookDirectionAtOrientationSharpness) {
  FallTesting::Player player = MakePlayer({0, 0, 0});
  player.object->GetTransform().SetRotation(Engine::Math::AngleAxis(90, {0, 1, 0}));
  player.mover->SetInputs({});
  std::vector<float> angles;
  OnEachStep([&] { angles.push_back(Engine::Math::Angle(player.motor->CharacterForward(), {0, 0, 1})); });
  harness.Step(4);
  ASSERT_GE(angles.size(), 3u);
  // Each hook runs before its step; the first step takes up the turned transform. Each step closes 1 - e^(-10 x 0.02)
  // of the remaining turn.
  EXPECT_NEAR(angles[1], 90 * std::exp(-0.2f), 1e-2f);
  EXPECT_NEAR(angles[2], 90 * std::exp(-0.4f), 1e-2f);
}

TEST_F(SkarvMoverTest, ThePlayerSteersWithTheSwipeOnlyWhileTheLevelRuns) {
  FallTesting::Player player = MakePlayer({0, 0, 0});
  auto& driver = Object("Driver").AddComponent<Skarvel::Player::SkarvPlayer>();
  driver.Character = player.mover;
  Press({500, 1000});
  harness.Step();
  ASSERT_TRUE(Driver().LevelRunning());
  for (int i = 1; i <= 30; ++i) {
    MoveFinger({500.0f + 5.0f * static_cast<float>(i), 1000});
    harness.Step();
  }
  // Five reference pixels a frame, doubled, is past full input: air control pulls toward 10 at 5 a second.
  const float steered = player.mover->CurrentVelocity().x;
  EXPECT_GT(steered, 10 * (1 - std::exp(-5 * 0.5f)) - 1.5f);
  EXPECT_LT(steered, 10);

  Release();
  harness.StepSeconds(1);
  EXPECT_LT(std::abs(player.mover->CurrentVelocity().x), 0.2f * steered) << "no swipe, no input: braked toward 0";
  harness.ExpectNoErrors();
}

}  // namespace
