// The time scale and physics step as the engine sees them after each frame, on the simulated clock of 1/60 s a
// frame, while handles are made, changed and disposed.
#include "foundation/utils/time_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/application.h"
#include "tests/support/harness.h"

namespace {

using namespace Vexmoor::Utils;

// The expected step is this value times the scale while the scale is below 1, and this value
// unchanged from there up.
constexpr float baseStep = 0.02f;  // the engine's physics step, seconds

class TimeScale : public testing::Test {
 protected:
  // One frame runs before each test body, so the handles are made between frames and first take
  // effect in the test's own Step.
  TimeScale() { harness.Step(); }
  float Scale() { return harness.App().GetTime().TimeScale(); }
  float FixedStep() { return harness.App().GetTime().FixedDeltaTime(); }

  Testing::Harness harness;
};

TEST_F(TimeScale, PauseStopsTheGameAndItsReleaseEasesBackInRealTime) {
  // An ease of 0 makes the pause complete in the first frame that sees it.
  auto pause = TimeManager::PauseGame(0);
  EXPECT_EQ(Scale(), 1) << "no recalculation before the next frame's";
  harness.Step();
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(FixedStep(), 0);

  pause->Dispose(0.5f);
  // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s ease, so the scale is halfway from 0 to 1.
  // Counting scaled time would leave it at 0 for good.
  harness.Step(15);  // a quarter of a second of real time, which a paused game still has
  EXPECT_NEAR(Scale(), 0.5f, 1e-3f);
  EXPECT_NEAR(FixedStep(), baseStep * 0.5f, 1e-4f);
  // The ease needs 30 frames in all; this makes 31, so rounding in the summed time cannot leave it
  // just short of 1.
  harness.Step(16);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(FixedStep(), baseStep);

  // Idle now: a scale written by other code stays.
  harness.App().GetTime().SetTimeScale(0.7f);
  harness.Step(3);
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
  harness.ExpectNoErrors();
}

// One row of steady state: multipliers and overrides are applied without easing, and scale and
// fixedStep are what the engine holds after one frame.
struct Steady {
  const char* name;
  std::vector<float> multipliers;
  std::vector<float> overrides;
  float scale;
  float fixedStep;
};

// All multipliers are combined first, 0.5 * 2 = 1, and then each override replaces the result in
// the order the handles were made. That is why 0.5 with an override of 1.5 gives 1.5 and not 0.75.
TEST_F(TimeScale, SteadyHandlesMultiplyThenOverridesApplyInOrder) {
  const Steady cases[] = {
      {"halved and doubled", {0.5f, 2}, {}, 1, baseStep},
      {"fast motion keeps the base step", {2}, {}, 2, baseStep},
      {"slow motion shrinks the step", {0.5f}, {}, 0.5f, baseStep * 0.5f},
      {"an override wins over a multiplier", {0.5f}, {1.5f}, 1.5f, baseStep},
      {"the later override wins", {}, {0.2f, 3}, 3, baseStep},
  };
  for (const Steady& steady : cases) {
    std::vector<std::shared_ptr<ITimeHandle>> handles;
    handles.reserve(steady.multipliers.size() + steady.overrides.size());
    for (float multiplier : steady.multipliers) handles.push_back(TimeManager::ModifyTime(multiplier, 0));
    for (float timeScale : steady.overrides) handles.push_back(TimeManager::OverrideTime(timeScale, 0));
    harness.Step();
    EXPECT_FLOAT_EQ(Scale(), steady.scale) << steady.name;
    EXPECT_FLOAT_EQ(FixedStep(), steady.fixedStep) << steady.name;
    // The handles go before the next row is made, and the return to 1 is checked, so that no row
    // inherits the scale of the one before it.
    for (const auto& handle : handles) handle->Dispose(0);
    harness.Step(2);
    EXPECT_EQ(Scale(), 1) << steady.name;
  }
}

// The second override blends from what the first one yields, not from 1: halfway through its
// second, 0.5 + (2 - 0.5) * 0.5 = 1.25.
TEST_F(TimeScale, ALaterOverrideEasesFromTheValueBeforeIt) {
  auto first = TimeManager::OverrideTime(0.5f, 0);
  auto second = TimeManager::OverrideTime(2, 1);
  harness.Step(30);
  EXPECT_NEAR(Scale(), 1.25f, 1e-3f);
  harness.Step(31);
  EXPECT_EQ(Scale(), 2);
}

// The zero multiplier stops game time, yet the override still moves from 0 towards 2 and reaches 1
// after half a second. Easing on scaled time would never start.
TEST_F(TimeScale, EasingCountsRealTimeWhileTheScaleIsZero) {
  auto stop = TimeManager::ModifyTime(0, 0);
  auto eased = TimeManager::OverrideTime(2, 1);
  harness.Step(30);
  EXPECT_NEAR(Scale(), 1, 1e-3f);
}

TEST_F(TimeScale, SetModifierChangesTheScaleAtTheNextFrame) {
  // The ease of 0.25 s takes 15 frames, so 20 frames finish it in both rounds. The new modifier
  // then applies in full at the next frame, without easing from the old one.
  for (float ease : {0.0f, 0.25f}) {
    auto handle = TimeManager::ModifyTimeActiveHandle(2, ease);
    harness.Step(20);
    EXPECT_FLOAT_EQ(Scale(), 2) << ease;
    handle->SetModifier(0.25f);
    harness.Step();
    EXPECT_FLOAT_EQ(Scale(), 0.25f) << ease;
    handle->Dispose(0);
    harness.Step(2);
  }
  auto active = TimeManager::OverrideTimeActiveHandle(0.5f, 0);
  // The target changes before any frame has run, so 0.5 never reaches the engine.
  active->SetModifier(3);
  harness.Step();
  EXPECT_FLOAT_EQ(Scale(), 3);
}

// After 15 of 60 frames the scale is 1 + 2 * 0.25 = 1.5. Disposing then jumps back to the target
// of 3 and eases down to 1 from there: 3 - 2/60 after one frame and 3 - 62/60 after 31.
TEST_F(TimeScale, DisposingWhileEasingInEasesOutFromTheFullTarget) {
  auto handle = TimeManager::ModifyTime(3, 1);
  harness.Step(15);
  EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
  handle->Dispose(1);
  harness.Step();
  EXPECT_NEAR(Scale(), 3 - 2.0f / 60, 1e-3f);
  harness.Step(30);
  EXPECT_NEAR(Scale(), 3 - 2.0f * 31 / 60, 1e-3f);
}

// Two things end in the frame after Dispose: the scale is written back to 1, and the handle is
// removed. From then on nothing overwrites a scale set elsewhere, which the 0.3 shows.
TEST_F(TimeScale, DisposeAtOnceEndsTheEffectAtTheNextFrameAndTheHandleAtItsEnd) {
  auto handle = TimeManager::ModifyTime(2, 0);
  harness.Step();
  handle->Dispose(0);
  harness.Step();
  EXPECT_EQ(Scale(), 1);
  harness.App().GetTime().SetTimeScale(0.3f);
  harness.Step();
  EXPECT_FLOAT_EQ(Scale(), 0.3f) << "the manager went idle at the end of the frame that ended the handle";

  handle->Dispose(0);  // removed already: inert
  harness.Step();
  EXPECT_FLOAT_EQ(Scale(), 0.3f);
}

// The manager passes -1 on unclamped; the engine keeps its scale of 1 and logs the refusal.
TEST_F(TimeScale, ANegativeTargetIsRefusedByTheEngineWithAnError) {
  auto handle = TimeManager::OverrideTime(-1, 0);
  harness.Step();
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(harness.Logged("Time scale must be zero or more"));
}

// Game code may hold the shared handle longer than the application lives, so disposing it
// afterwards must not reach into the destroyed one.
TEST(TimeHandle, OutlivingTheApplicationIsHarmless) {
  std::shared_ptr<ITimeHandle> handle;
  {
    Testing::Harness harness;
    handle = TimeManager::PauseGame(0);
    harness.Step();
  }
  handle->Dispose(0.5f);
}

}  // namespace
