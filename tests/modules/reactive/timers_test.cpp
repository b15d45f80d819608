// Timers count the engine's scaled or unscaled time, and per-frame streams run once a frame after OnFrame.
#include "modules/reactive/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "tests/support/harness.h"

namespace {

using Reactive::Subscription;

// The length of one frame in seconds. Timers are looked at once a frame, so the checks below allow
// a firing to come up to one frame late.
constexpr double frame = 1.0 / 60.0;

class TimerTest : public ::testing::Test {
 protected:
  double Now() { return harness.App().GetTime().TimeAsDouble(); }

  Testing::Harness harness;
  // Declared after the harness, so it is destroyed first, while the application still exists.
  Engine::Object owner;
};

TEST_F(TimerTest, FiresOnceOnTheFirstFrameAtWhichItsTimeHasPassedAndThenCompletes) {
  std::vector<double> fired;
  bool completed = false;
  Reactive::Timer(0.5f).Subscribe(
      owner, [&] { fired.push_back(Now()); }, [&] { completed = true; });

  // 29 frames make at most 29/60 = 0.483 s, just short of the half second. The 32 frames after
  // them go well past it, so a timer that fired twice would show.
  harness.Step(29);
  EXPECT_TRUE(fired.empty());
  harness.Step(32);

  ASSERT_EQ(fired.size(), 1u);
  EXPECT_GE(fired[0], 0.5 - 1e-9);
  EXPECT_LE(fired[0], 0.5 + frame + 1e-9);
  EXPECT_TRUE(completed);
}

TEST_F(TimerTest, ScaledTimeStandsStillAtTimeScaleZeroWhileUnscaledTimeAndFramesGoOn) {
  int scaled = 0;
  int unscaled = 0;
  int frames = 0;
  Reactive::Timer(0.5f).Subscribe(owner, [&] { ++scaled; });
  Reactive::Timer(0.5f, Engine::TimeKind::Unscaled).Subscribe(owner, [&] { ++unscaled; });
  Reactive::EveryUpdate().Subscribe(owner, [&] { ++frames; });
  // Set before the first step, so the scaled timer gains nothing during the 60 frames, while the
  // unscaled one passes its 0.5 s halfway through them.
  harness.App().GetTime().SetTimeScale(0);

  harness.Step(60);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(frames, 60);

  harness.App().GetTime().SetTimeScale(1);
  // The scaled timer still has its whole 0.5 s to go: 30 frames, and one to spare.
  harness.Step(31);
  EXPECT_EQ(scaled, 1);
}

TEST_F(TimerTest, AnIntervalTicksEachPeriodUntilItsOwnHandlerDisposesIt) {
  std::vector<double> ticks;
  // The handler captures this by reference to dispose its own subscription, so it must exist
  // before the subscription is made.
  Subscription interval;
  interval = Reactive::Interval(0.25f).Subscribe(owner, [&](std::int64_t index) {
    EXPECT_EQ(index, static_cast<std::int64_t>(ticks.size()));
    ticks.push_back(Now());
    if (ticks.size() == 3) interval.Dispose();
  });

  // Two seconds would hold about eight ticks of 0.25 s, so a count of three shows that disposing
  // from inside the handler took effect.
  harness.Step(120);

  ASSERT_EQ(ticks.size(), 3u);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NEAR(ticks[i], 0.25 * static_cast<double>(i + 1), frame + 1e-9) << "tick " << i;
  }
  EXPECT_FALSE(interval.IsActive());
}

TEST_F(TimerTest, AScopedSubscriptionGivenANewTimerDropsThePendingOne) {
  std::vector<double> fired;
  Reactive::ScopedSubscription pending;
  // Assigning over the old subscription ends it. The first timer would have fired at 1 s; the
  // second is made at 0.5 s and fires at 1.5 s, the only firing expected.
  auto restart = [&] { pending = Reactive::Timer(1).Subscribe(owner, [&] { fired.push_back(Now()); }); };
  restart();
  harness.Step(30);
  restart();

  harness.Step(120);

  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 1.5, frame + 1e-9);
}

// Shared by the component and the tests and kept between tests, so a test clears it before relying
// on its contents.
std::vector<std::string> journal;

/// Notes each OnFrame, to place the per-frame stream within the frame.
class FrameNoter : public Engine::Component {
  void OnFrame() override { journal.emplace_back("OnFrame"); }
};

TEST_F(TimerTest, EveryUpdateEmitsOnceAFrameAfterOnFrame) {
  journal.clear();
  harness.Object().AddComponent<FrameNoter>();
  harness.Step();
  // Drops what the first frame noted, so that the expected list begins with the first frame after
  // the subscription.
  journal.clear();
  Reactive::EveryUpdate().Subscribe(owner, [&](std::int64_t index) { journal.push_back(std::to_string(index)); });

  harness.Step(3);

  EXPECT_EQ(journal, (std::vector<std::string>{"OnFrame", "0", "OnFrame", "1", "OnFrame", "2"}));
}

}  // namespace
