// A feedback player starts its steps at their delays, together or one after another; punches settle where they
// began, even when played again or stopped midway; a shake reaches the camera rig for its duration.
#include "modules/feedback/feedback_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/application.h"
#include "modules/camera_rig/camera_impulses.h"
#include "modules/feedback/camera_shake_step.h"
#include "modules/feedback/feedback_step.h"
#include "modules/feedback/punch_steps.h"
#include "modules/feedback/register_types.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;
using Feedback::FeedbackPlayer;
using Feedback::StepOrder;

/// Notes the game time at which it was started and whether it was ended early.
class Recorder final : public Feedback::FeedbackStep {
 public:
  // Names the base type, so that the type system knows a Recorder as a feedback step too.
  static void Describe(Engine::Type<Recorder>& type) { type.Base<Feedback::FeedbackStep>(); }
  std::vector<float> starts;
  int ends = 0;

 private:
  // Adds one entry for each start, so the size of the list counts the starts and its entries tell
  // when they happened.
  void Begin() override { starts.push_back(App().GetTime().GetTime()); }
  void End() override { ++ends; }
};

class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() {
    Feedback::RegisterFeedbackTypes(h.App().Types());
    player = &object.AddComponent<FeedbackPlayer>();
  }
  // Steps land on the object in the order of the calls, which is the order that StepOrder::InOrder
  // is expected to follow.
  Recorder& Step(float delay, float duration) {
    Recorder& step = object.AddComponent<Recorder>();
    step.delay = delay;
    step.duration = duration;
    return step;
  }

  Testing::Harness h;
  Engine::SceneObject& object = h.Object("feedback");
  FeedbackPlayer* player = nullptr;
};

// Expected times in seconds, counted from the call to Play.
struct OrderCase {
  StepOrder order;
  float firstStart;
  float secondStart;
  float total;
};

class StepOrderTest : public FeedbackTest, public ::testing::WithParamInterface<OrderCase> {};

// Runs the same two recorders under each order. The first has delay 0.1 and duration 0.3, the
// second delay 0.2 and duration 0.1.
TEST_P(StepOrderTest, StepsStartAtTheirDelays) {
  Recorder& first = Step(0.1f, 0.3f);
  Recorder& second = Step(0.2f, 0.1f);
  Step(0, 0).SetEnabled(false);  // left out, so it adds nothing
  player->order = GetParam().order;
  int completions = 0;
  player->completed.Add([&] { ++completions; });
  EXPECT_NEAR(player->TotalDuration(), GetParam().total, 1e-5f);

  // Steps one frame before reading the clock, so that start is the time of a running frame and the
  // recorded times can be measured from it.
  h.Step();
  const float start = h.App().GetTime().GetTime();
  // Starts the player through its action name instead of the method, which also proves that the
  // action is registered.
  ASSERT_TRUE(player->CallAction("Play"));
  EXPECT_TRUE(player->IsPlaying());
  // Brackets the end from both sides: with a total of 0.4 the player is checked at 0.38 and again
  // at 0.42, so completing too early and too late both fail.
  h.StepSeconds(GetParam().total - 0.02f);
  EXPECT_EQ(completions, 0);
  h.StepSeconds(0.04f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(player->IsPlaying());
  ASSERT_EQ(first.starts.size(), 1u);
  ASSERT_EQ(second.starts.size(), 1u);
  // A step can only start on a frame, so it may be up to a sixtieth of a second off; the small
  // extra term absorbs float rounding.
  EXPECT_NEAR(first.starts[0] - start, GetParam().firstStart, 1.0f / 60 + 1e-4f);
  EXPECT_NEAR(second.starts[0] - start, GetParam().secondStart, 1.0f / 60 + 1e-4f);
  EXPECT_EQ(first.ends + second.ends, 0) << "steps that ran their course are not ended early";
}

// Together counts both delays from Play: the second starts at 0.2, and the longer step ends it all
// at 0.1 + 0.3 = 0.4. InOrder counts a delay from the end of the step before: the second starts at
// 0.4 + 0.2 = 0.6 and ends at 0.7.
INSTANTIATE_TEST_SUITE_P(Orders, StepOrderTest,
                         ::testing::Values(OrderCase{StepOrder::Together, 0.1f, 0.2f, 0.4f},
                                           OrderCase{StepOrder::InOrder, 0.1f, 0.6f, 0.7f}));

TEST_F(FeedbackTest, AStepWithoutDelayStartsWithinPlay) {
  Recorder& step = Step(0, 0.5f);
  player->Play();
  // No frame has been stepped since Play, so the start must have happened inside the call.
  EXPECT_EQ(step.starts.size(), 1u);
}

TEST_F(FeedbackTest, AScalePunchReturnsToTheStartScale) {
  Engine::SceneObject& body = h.Object("body");
  body.GetTransform().SetLocalScale(Vector3(2));
  auto& punch = object.AddComponent<Feedback::ScalePunchStep>();
  punch.target = &body;
  punch.punch = Vector3(0.5f);
  punch.duration = 0.5f;
  player->Play();
  // Keeps the largest distance over several frames, because a single sample might catch the scale
  // close to its start value.
  float farthest = 0;
  for (int frame = 0; frame < 6; ++frame) {
    h.Step();
    farthest = std::max(farthest, Engine::Math::Distance(body.GetTransform().LocalScale(), Vector3(2)));
  }
  EXPECT_GT(farthest, 0.1f);
  // The scale is away from 2 at this moment. A step that took the current scale as its resting
  // value would settle in the wrong place.
  player->Play();  // again, midway
  h.StepSeconds(0.2f);
  EXPECT_TRUE(player->IsPlaying());
  // Brings the time since the second Play to 0.55 seconds, just past the duration of 0.5.
  h.StepSeconds(0.35f);
  EXPECT_FALSE(player->IsPlaying());
  const Vector3 scale = body.GetTransform().LocalScale();
  EXPECT_NEAR(scale.x, 2, 1e-4f);
  EXPECT_NEAR(scale.y, 2, 1e-4f);
  EXPECT_NEAR(scale.z, 2, 1e-4f);
}

TEST_F(FeedbackTest, StoppingEndsARunningPunchWhereItBegan) {
  // No target is set here, and the checks below expect the step to move the object it sits on.
  auto& punch = object.AddComponent<Feedback::PositionPunchStep>();
  // Set after the step was added, so the place to return to cannot be one remembered from that
  // moment.
  object.GetTransform().SetLocalPosition(Vector3(1, 2, 3));
  punch.punch = Vector3(0, 1, 0);
  punch.duration = 1;
  // Due at 0.5 seconds, while Stop comes at 0.2. The last wait reaches 0.7, by which time it would
  // have started had it not been dropped.
  Recorder& later = Step(0.5f, 0.1f);
  player->Play();
  h.StepSeconds(0.2f);
  // Makes sure the punch is under way; otherwise returning to the start would be no achievement.
  EXPECT_NE(object.GetTransform().LocalPosition(), Vector3(1, 2, 3));
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  const Vector3 position = object.GetTransform().LocalPosition();
  EXPECT_NEAR(Engine::Math::Distance(position, Vector3(1, 2, 3)), 0, 1e-4f);
  h.StepSeconds(0.5f);
  EXPECT_TRUE(later.starts.empty()) << "steps still to come are dropped";
}

TEST_F(FeedbackTest, AShakeReachesTheCameraRigForItsDuration) {
  auto& shake = object.AddComponent<Feedback::CameraShakeStep>();
  shake.amplitude = Vector3(1, 1, 0);
  shake.duration = 0.3f;
  player->Play();
  // The impulses are sampled straight from the service, so the test needs neither a camera nor a
  // rig.
  auto& impulses = h.App().Service<CameraRig::Impulses>();
  Vector3 offset;
  Vector3 degrees;
  float farthest = 0;
  for (int frame = 0; frame < 12; ++frame) {
    h.Step();
    impulses.Sample(offset, degrees);
    // The shake may pass through zero on a given frame, so the peak over all twelve frames is what
    // counts.
    farthest = std::max(farthest, Engine::Math::Magnitude(offset));
  }
  EXPECT_GT(farthest, 0.3f);
  h.StepSeconds(0.15f);
  impulses.Sample(offset, degrees);
  // Compared exactly: once the shake is over nothing may be left of it, not even a small
  // remainder.
  EXPECT_EQ(offset, Vector3(0));

  player->Play();
  h.Step();
  player->Stop();
  // Sampled with no frame in between, so Stop itself has to take the impulse away.
  impulses.Sample(offset, degrees);
  EXPECT_EQ(offset, Vector3(0)) << "a stopped shake ends at once";
}

}  // namespace
