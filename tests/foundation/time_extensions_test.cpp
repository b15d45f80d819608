// Whole-unit time conversions, and date-time arithmetic against a fixed wall clock.
#include "foundation/utils/time_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using namespace Vexmoor::Utils;
using Engine::DateTime;

// These casts drop the fraction instead of rounding or flooring: 2.51 minutes is 150.6 seconds and
// gives 150, and -90 minutes is -1.5 hours and gives -1, where a floor would give -2.
TEST(TimeExtensions, ConversionsTruncateTowardZero) {
  struct Case {
    int (*convert)(float);
    float input;
    int expected;
  };
  for (const Case& c :
       {Case{TimeExtensions::HoursToMinutes, 1.5f, 90}, Case{TimeExtensions::MinutesToFullHours, 119, 1},
        Case{TimeExtensions::MinutesToFullHours, -90, -1}, Case{TimeExtensions::MinutesToSeconds, 2.51f, 150},
        Case{TimeExtensions::SecondsToFullMinutes, 59, 0}, Case{TimeExtensions::HoursToSeconds, -0.5f, -1800},
        Case{TimeExtensions::SecondsToFullHours, 7199, 1}}) {
    EXPECT_EQ(c.convert(c.input), c.expected) << c.input;
  }
}

// A result that an int cannot hold has to throw rather than be cast, because such a cast is
// undefined in C++. 1e7 hours would be 3.6e10 seconds, far above 2147483647, and NaN counts as out
// of range too.
TEST(TimeExtensions, ConversionsOutsideTheIntRangeThrow) {
  EXPECT_THROW(TimeExtensions::HoursToSeconds(1e7f), std::out_of_range);
  EXPECT_THROW(TimeExtensions::MinutesToSeconds(-1e9f), std::out_of_range);
  EXPECT_THROW(TimeExtensions::HoursToMinutes(std::numeric_limits<float>::quiet_NaN()), std::out_of_range);
}

class TimeExtensionsClock : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is process-wide, so the previous one is kept here and put back in TearDown;
    // otherwise later tests would run on the frozen time. The lambda needs no capture because _now
    // is static.
    _previous = DateTime::SetClock([] {
      // Local time two hours ahead of UTC.
      return Engine::WallClockReading{_now.Ticks(), 120};
    });
  }
  void TearDown() override { DateTime::SetClock(_previous); }

  // 09:00 UTC, which the clock's offset of 120 minutes makes 11:00 local.
  static inline const DateTime _now{2026, 12, 18, 9, 0, 0, 0, DateTime::Kind::Utc};

 private:
  Engine::WallClock _previous;
};

TEST_F(TimeExtensionsClock, ComparesAgainstTheCurrentUtcTime) {
  EXPECT_FALSE(TimeExtensions::IsUtcDateInThePast(_now.AddSeconds(3600)));
  EXPECT_TRUE(TimeExtensions::IsUtcDateInThePast(_now.AddSeconds(-1)));
  // The comparison is strict: the current instant itself is not yet past.
  EXPECT_FALSE(TimeExtensions::IsUtcDateInThePast(_now));
  EXPECT_FLOAT_EQ(TimeExtensions::HoursUntilUtcDateFromNow(_now.AddSeconds(5400)), 1.5f);
  EXPECT_FLOAT_EQ(TimeExtensions::HoursUntilUtcDateFromNow(_now.AddSeconds(-7200)), -2);
}

TEST_F(TimeExtensionsClock, AddsHoursToTheCurrentTime) {
  const DateTime utc = TimeExtensions::UtcDateTimeAfterHours(1.5f);
  EXPECT_EQ(utc, _now.AddSeconds(5400));
  EXPECT_EQ(utc.GetKind(), DateTime::Kind::Utc);
  const DateTime local = TimeExtensions::LocalDateTimeAfterHours(-1);
  EXPECT_EQ(local.GetKind(), DateTime::Kind::Local);
  // 11:00 local less one hour is 10; a result built from the UTC hour would read 8.
  EXPECT_EQ(local.Hour(), 10);
}

TEST(TimeExtensions, DifferenceInMinutesReadsTheStoredInstants) {
  const DateTime from(2026, 1, 1, 12, 0, 0, 0, DateTime::Kind::Utc);
  EXPECT_FLOAT_EQ(TimeExtensions::DifferenceInMinutesFrom(DateTime(2026, 1, 1, 13, 30, 30, 0), from), 90.5f);
  // The kinds are ignored: 12:00 marked Utc less 12:45 marked Local is plainly -45 minutes, with
  // no offset applied to either side.
  EXPECT_FLOAT_EQ(
      TimeExtensions::DifferenceInMinutesFrom(from, DateTime(2026, 1, 1, 12, 45, 0, 0, DateTime::Kind::Local)), -45);
}

}  // namespace
