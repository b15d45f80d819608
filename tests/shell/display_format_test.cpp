// The screens' number texts: the short form with K, M and B, minutes and seconds, and counts that run up or down
// over a short time.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "shell/display/arcade_idle_helper.h"
#include "shell/display/ui_utils.h"
#include "tests/support/harness.h"

namespace {

using Ostwick::UIUtils;

TEST(DisplayFormat, ShortNumbers) {
  struct Case {
    int number;
    std::string text;
  };
  // The suffix is chosen from the number before rounding, so 999999 stays in thousands and reads
  // 1000.0K. Negative numbers get no suffix. 999999936 is the largest float below a thousand
  // million, which makes it the last value still shown in M.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {-2500, "-2500"},
      {1000, "1.0K"},
      {1250, "1.3K"},  // a half goes away from zero
      {1500, "1.5K"},
      {999999, "1000.0K"},
      {1000000, "1.0M"},
      {2500000, "2.5M"},
      {999999936, "1000.0M"},
      {999999999, "1.0B"},  // its float is already 1 000 000 000
      {1000000000, "1.0B"},
      {std::numeric_limits<int>::max(), "2.1B"},
  };
  // Two functions produce this text, and both are held to the same table so that they cannot drift
  // apart.
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(UIUtils::MakeKmb(number), text) << number;
    EXPECT_EQ(Ostwick::ArcadeIdleHelper::ToFormattedTextValue(number), text) << number;
  }
}

TEST(DisplayFormat, MinutesAndSeconds) {
  struct Case {
    int seconds;
    std::string text;
  };
  // Whole hours are dropped: 3725 seconds are 1 hour, 2 minutes and 5 seconds and read 02m 05s. A
  // negative time carries its sign on both parts.
  const Case cases[] = {
      {0, "00m 00s"}, {75, "01m 15s"}, {3599, "59m 59s"}, {3725, "02m 05s"}, {-75, "-01m -15s"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UIUtils::FormatTime(seconds), text) << seconds;
}

class CountUp : public ::testing::Test {
 protected:
  /// Runs a count on a component of its own until it completes; what it reported, in order.
  std::vector<int> Count(int from, int to, float duration) {
    std::vector<int> reported;
    bool completed = false;
    auto& runner = harness.Object("Counter").AddComponent<UIUtils>();
    // Both actions write to locals of this function by reference, so the routine must have ended
    // before the function returns.
    runner.StartRoutine(UIUtils::IncrementScore(
        from, to, duration, [&](int value) { reported.push_back(value); }, [&] { completed = true; }));
    // The limit of 600 frames, ten seconds at 60 a second, turns a count that never completes into
    // a failed check in place of an endless loop.
    for (int frame = 0; frame < 600 && !completed; ++frame) harness.Step();
    EXPECT_TRUE(completed);
    return reported;
  }

  Testing::Harness harness;
};

TEST_F(CountUp, ReportsTheStartFirstThenRisingValuesAndEndsExactlyOnTheTarget) {
  const std::vector<int> reported = Count(10, 20, 0.25f);
  ASSERT_GE(reported.size(), 3u);
  EXPECT_EQ(reported.front(), 10);
  EXPECT_EQ(reported.back(), 20);
  // Neighbours may be equal: a quarter of a second has about 15 frames, but only 11 whole numbers
  // lie between 10 and 20 inclusive.
  for (std::size_t i = 1; i < reported.size(); ++i) EXPECT_LE(reported[i - 1], reported[i]);
  EXPECT_LE(reported.size(), 17u) << "about one report a frame for a quarter of a second";
}

TEST_F(CountUp, CountsDownTheSameWayAndWithNoDurationReportsOnlyTheTarget) {
  // The count crosses zero on its way down, so a change of sign in the middle is covered too.
  const std::vector<int> down = Count(50, -50, 0.5f);
  EXPECT_EQ(down.front(), 50);
  EXPECT_EQ(down.back(), -50);
  for (std::size_t i = 1; i < down.size(); ++i) EXPECT_GE(down[i - 1], down[i]);

  // With a zero or negative duration the start value, 3, is not reported at all; the single report
  // is the target.
  EXPECT_EQ(Count(3, 9, 0), std::vector<int>{9});
  EXPECT_EQ(Count(3, 9, -1), std::vector<int>{9});
}

TEST_F(CountUp, RunsWithoutActionsAndSpansTheWholeRangeOfInt) {
  auto& runner = harness.Object("Counter").AddComponent<UIUtils>();
  runner.StartRoutine(UIUtils::IncrementScore(1, 2, 0.1f, nullptr, nullptr));
  // Ten frames outlast the tenth of a second, so the routine also reaches the point where it would
  // call the missing completion action.
  harness.Step(10);
  // The distance between the two ends is 4294967295, which does not fit an int. A step computed in
  // int would overflow, and the order check below would catch values that wrap.
  const std::vector<int> wide = Count(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0.1f);
  EXPECT_EQ(wide.front(), std::numeric_limits<int>::min());
  EXPECT_EQ(wide.back(), std::numeric_limits<int>::max());
  for (std::size_t i = 1; i < wide.size(); ++i) EXPECT_LE(wide[i - 1], wide[i]);
  harness.ExpectNoErrors();
}

}  // namespace
