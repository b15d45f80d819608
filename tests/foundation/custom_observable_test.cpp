// Tween streams as a subscriber sees them, frame by frame, on the simulated clock of 1/60 s a frame.
#include "foundation/utils/custom_observable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/application.h"
#include "foundation/utils/lerp_curves.h"
#include "tests/support/harness.h"

namespace {

using namespace Vexmoor::Utils;

// Subscribes to tween streams, steps the harness and compares the values received with the line or
// curve at the time passed. A subscription delivers the start value at once, then one value a
// frame, and the exact end value just before completion. Received gathers this for one
// subscription. Tests on TweenStream start after the first frame, so the value at index i of a
// single tween belongs to i frames of 1/60 s.
constexpr float frame = 1.0f / 60.0f;

/// What one subscription received.
struct Received {
  std::vector<float> values;
  bool completed = false;
};

// Both callbacks write to received by reference, so it must outlive the frames in which the stream
// runs. The stream goes on when the returned Subscription is dropped; it ends early by Dispose or
// with the owner.
Reactive::Subscription Record(const Reactive::Observable<float>& stream, const Engine::Object& owner,
                              Received& received) {
  return stream.Subscribe(
      owner, [&received](float value) { received.values.push_back(value); },
      [&received] { received.completed = true; });
}

/// A running Application past its first frame, which has no time behind it.
class TweenStream : public testing::Test {
 protected:
  TweenStream() { harness.Step(); }
  Testing::Harness harness;
};

// No frame is stepped, so both the value and the completion must come from within Subscribe. The
// start value 2 is left out, and so is the curve, which would give 0 at its end.
TEST(Tween, NoPositiveDurationEmitsOnlyTheEndAtOnce) {
  Testing::Harness harness;
  for (float seconds : {0.0f, -1.0f}) {
    Received received;
    Record(CustomObservable::Tween(2, 5, seconds, LerpCurves::PingPong()), harness.Object(), received);
    EXPECT_EQ(received.values, std::vector<float>{5}) << seconds;
    EXPECT_TRUE(received.completed) << seconds;
  }
}

TEST_F(TweenStream, WithoutACurveFollowsTheLineAndEndsExactlyOnTheEnd) {
  Received received;
  Record(CustomObservable::Tween(2, 4, 0.1f), harness.Object(), received);
  EXPECT_EQ(received.values, std::vector<float>{2});
  harness.Step(10);
  ASSERT_TRUE(received.completed);
  // 0.1 s is six frames: the start, five values between and the end make seven. Rounding may leave
  // the sixth frame just short of the duration, which adds an eighth.
  ASSERT_GE(received.values.size(), 7u);
  ASSERT_LE(received.values.size(), 8u);
  EXPECT_EQ(received.values.back(), 4);
  // Skips the two ends, which are checked exactly. For i = 3 the time is 0.05 s, half the
  // duration, so the line from 2 to 4 is at 3.
  for (std::size_t i = 1; i + 1 < received.values.size(); ++i)
    EXPECT_NEAR(received.values[i], 2 + 2 * (i * frame / 0.1f), 1e-4f) << i;
}

TEST_F(TweenStream, ACurveGivesTheValuesBetweenNotMappedIntoTheRange) {
  Received received;
  Record(CustomObservable::Tween(0, 1, 0.5f, LerpCurves::EaseOut(0, 1, 2)), harness.Object(), received);
  harness.Step(40);
  ASSERT_TRUE(received.completed);
  const auto& values = received.values;
  ASSERT_GT(values.size(), 3u);
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values.back(), 1);
  // The curve is 1 - x * x, and the first frame has x = 1/30, which gives about 0.999. The stream
  // thus jumps from the start value 0 to the top of the curve, then falls, and jumps to 1 at the
  // end.
  EXPECT_GT(values[1], 0.99f);
  EXPECT_TRUE(std::is_sorted(values.begin() + 1, values.end() - 1, std::greater<>())) << "falling between the ends";
  EXPECT_LT(values[values.size() - 2], 0.15f);
}

// One frame is about 0.017 s and the tween lasts 0.01 s, so the first frame is already past the
// end and the curve is not used.
TEST_F(TweenStream, AFrameLongerThanTheDurationEndsWithNothingBetween) {
  Received received;
  Record(CustomObservable::Tween(3, 7, 0.01f, LerpCurves::PingPong()), harness.Object(), received);
  EXPECT_FALSE(received.completed);
  harness.Step();
  EXPECT_EQ(received.values, (std::vector<float>{3, 7}));
  EXPECT_TRUE(received.completed);
}

TEST_F(TweenStream, StandsStillWhileTimeIsStopped) {
  Received received;
  Record(CustomObservable::Tween(0, 1, 0.5f), harness.Object(), received);
  harness.Step(3);
  harness.App().GetTime().SetTimeScale(0);
  harness.Step(60);
  EXPECT_FALSE(received.completed);
  // The start, three moving frames and 60 still ones make 64 values; from index 3 on they stay the
  // same.
  ASSERT_EQ(received.values.size(), 64u) << "one value a frame";
  EXPECT_TRUE(std::all_of(received.values.begin() + 3, received.values.end(),
                          [&](float value) { return value == received.values[3]; }));
  harness.App().GetTime().SetTimeScale(1);
  // Three of the 30 frames have passed, so 27 are left; 31 allow for rounding.
  harness.Step(31);
  EXPECT_TRUE(received.completed);
  EXPECT_EQ(received.values.back(), 1);
}

TEST_F(TweenStream, DisposingStopsWithoutCompletion) {
  Received received;
  auto subscription = Record(CustomObservable::Tween(0, 1, 0.5f), harness.Object(), received);
  harness.Step(2);
  subscription.Dispose();
  harness.Step(60);
  // The start value and two frames; nothing is added in the 60 frames after Dispose.
  EXPECT_EQ(received.values.size(), 3u);
  EXPECT_FALSE(received.completed);
  EXPECT_EQ(harness.App().GetScheduler().Count(), 0u) << "the routine ended";
}

TEST_F(TweenStream, EndsWithTheSubscribersObject) {
  Received received;
  auto& owner = harness.Object();
  Record(CustomObservable::Tween(0, 1, 0.5f), owner, received);
  harness.Step();
  harness.App().Destroy(owner);
  harness.Step(60);
  EXPECT_EQ(received.values.size(), 3u) << "the last value came in the frame that destroyed the object";
  EXPECT_FALSE(received.completed);
  EXPECT_EQ(harness.App().GetScheduler().Count(), 0u) << "the routine ended";
  harness.ExpectNoErrors();
}

TEST_F(TweenStream, EachSubscriberHasItsOwnTime) {
  const auto stream = CustomObservable::Tween(0, 1, 0.5f);
  Received first;
  Received second;
  Record(stream, harness.Object(), first);
  harness.Step(10);
  Record(stream, harness.Object(), second);
  EXPECT_EQ(second.values, std::vector<float>{0});
  harness.Step(25);
  // The first subscriber has had 35 frames, past its 30, while the second has had 25 and stands at
  // about 0.83.
  EXPECT_TRUE(first.completed);
  EXPECT_FALSE(second.completed);
  EXPECT_NEAR(second.values.back(), 25 * frame / 0.5f, 1e-4f);
}

TEST_F(TweenStream, Tween01CompletesAfterOneSecondAlongItsCurve) {
  Received received;
  Record(CustomObservable::Tween01(LerpCurves::EaseIn(0, 1, 2), false), harness.Object(), received);
  harness.Step(58);
  EXPECT_FALSE(received.completed);
  // The curve is x squared, so after 58 of 60 frames the value is about 0.934.
  EXPECT_NEAR(received.values.back(), (58 * frame) * (58 * frame), 1e-4f);
  harness.Step(4);
  EXPECT_TRUE(received.completed);
  EXPECT_EQ(received.values.front(), 0);
  EXPECT_EQ(received.values.back(), 1);
}

TEST_F(TweenStream, Tween01LoopedStartsAgainAfterEveryEndAndNeverCompletes) {
  Received received;
  Record(CustomObservable::Tween01({}, true), harness.Object(), received);
  harness.Step(200);
  EXPECT_FALSE(received.completed);
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < received.values.size(); ++i) {
    if (received.values[i] == 1) ends.push_back(i);
  }
  // A round takes 60 frames, or 61 with rounding, so three rounds end within 200 frames and a
  // fourth does not.
  ASSERT_EQ(ends.size(), 3u);
  for (std::size_t end : ends) {
    ASSERT_LT(end + 1, received.values.size());
    EXPECT_EQ(received.values[end + 1], 0) << "the next round begins in the same frame";
  }
}

TEST_F(TweenStream, PingPong01RisesOnALineThenFallsAlongItsCurve) {
  Received received;
  const Curve down = LerpCurves::EaseOut(0, 1, 1);
  Record(CustomObservable::PingPong01(down, false), harness.Object(), received);
  harness.Step(58);
  EXPECT_FALSE(received.completed);
  // Each half lasts 30 frames, or 31 with rounding, so 64 frames cover both.
  harness.Step(6);
  ASSERT_TRUE(received.completed);
  const auto& values = received.values;
  // Finds the end of the way up, the first exact 1. The way down emits its own start value after
  // it, so there are two ones in a row and the falling values begin at top + 2.
  const auto top = std::find(values.begin(), values.end(), 1.0f);
  ASSERT_NE(top, values.end());
  ASSERT_NE(top + 1, values.end());
  EXPECT_EQ(*(top + 1), 1) << "the way down starts from 1";
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values.back(), 0);
  const std::size_t upCount = static_cast<std::size_t>(top - values.begin());
  for (std::size_t i = 1; i < upCount; ++i) EXPECT_NEAR(values[i], i * frame / 0.5f, 1e-4f) << i;
  for (auto value = top + 2; value + 1 != values.end(); ++value) {
    // Counts frames since the way down began: the first falling value has step 1 and is
    // down(1/30), about 0.967.
    const auto step = static_cast<float>(value - (top + 1));
    EXPECT_NEAR(*value, down(step * frame / 0.5f), 1e-4f);
  }
}

TEST_F(TweenStream, PingPong01LoopedNeverCompletes) {
  Received received;
  Record(CustomObservable::PingPong01(LerpCurves::EaseOut(0, 1, 1), true), harness.Object(), received);
  harness.Step(200);
  EXPECT_FALSE(received.completed);
  // Each full round begins and ends on 0. Three rounds fit into 200 frames, which gives at least
  // six zeros.
  EXPECT_GE(std::count(received.values.begin(), received.values.end(), 0.0f), 6);
}

}  // namespace
