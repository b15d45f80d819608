/// Checks calendar fields, the replaceable wall clock, differences, and the ISO 8601 and invariant texts.
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// 2026-12-18T09:42:11.1234567 as ticks (worked out with another calendar implementation).
constexpr std::int64_t SampleTicks = 639331837311234567;

/// Installs a fixed wall clock for one test and puts the previous one back.
class FixedClock : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock reads the member at each call, so a test moves time by assigning to reading,
    // without installing a clock again.
    _previous = DateTime::SetClock([this] { return reading; });
  }
  // The installed clock points into this fixture, so it has to be replaced before the fixture is
  // destroyed.
  void TearDown() override { DateTime::SetClock(std::move(_previous)); }

  WallClockReading reading{SampleTicks, 60};

 private:
  WallClock _previous;
};

TEST(DateTime, FieldsAndTicks) {
  const DateTime sample = DateTime::FromTicks(SampleTicks, DateTime::Kind::Utc).value();
  EXPECT_EQ(sample.Year(), 2026);
  EXPECT_EQ(sample.Month(), 12);
  EXPECT_EQ(sample.Day(), 18);
  EXPECT_EQ(sample.Hour(), 9);
  EXPECT_EQ(sample.Minute(), 42);
  EXPECT_EQ(sample.Second(), 11);
  EXPECT_EQ(sample.Millisecond(), 123);
  // The constructor goes no finer than milliseconds. A tick is 100 ns, so the sample's last 0.4567
  // ms, or 4567 ticks, are missing here.
  EXPECT_EQ(DateTime(2026, 12, 18, 9, 42, 11, 123).Ticks(), SampleTicks - 4567);
  // 719162 is the number of days from 0001-01-01, where ticks start, to 1970-01-01.
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0).Ticks(), std::int64_t{719162} * 86400 * DateTime::TicksPerSecond);
  EXPECT_EQ(DateTime(2024, 2, 29, 0, 0, 0).Day(), 29);
  EXPECT_THROW(DateTime(2023, 2, 29, 0, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 13, 1, 0, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
  // Ticks out of range give an empty value, while fields out of range throw.
  EXPECT_EQ(DateTime::FromTicks(-1, DateTime::Kind::Utc), std::nullopt);
}

TEST(DateTime, DifferencesAndOrderIgnoreTheKind) {
  const DateTime start(2026, 3, 1, 23, 59, 30, 0, DateTime::Kind::Utc);
  // 23:59:30 plus 45.5 s is 00:00:15.5 on the next day, so the sum carries through every field up
  // to the day.
  const DateTime later = start.AddSeconds(45.5);
  EXPECT_EQ(later.Day(), 2);
  EXPECT_EQ(later.Millisecond(), 500);
  EXPECT_DOUBLE_EQ(later - start, 45.5);
  EXPECT_DOUBLE_EQ(start - later, -45.5);
  EXPECT_LT(start, later);
  EXPECT_EQ(start.AddSeconds(-3600).Hour(), 22);
  const DateTime local(2026, 3, 1, 23, 59, 30, 0, DateTime::Kind::Local);
  // Equality compares the fields as they stand, and neither side is converted to the other's kind.
  EXPECT_EQ(local, start);
  EXPECT_DOUBLE_EQ(local - start, 0);
  EXPECT_THROW(DateTime(9999, 12, 31, 23, 59, 59).AddSeconds(1), std::out_of_range);
  // A default DateTime lies at the calendar's start, so one second earlier is out of range.
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
}

TEST_F(FixedClock, NowComesFromTheClock) {
  const DateTime utc = DateTime::UtcNow();
  EXPECT_EQ(utc.Ticks(), SampleTicks);
  EXPECT_EQ(utc.GetKind(), DateTime::Kind::Utc);
  const DateTime local = DateTime::Now();
  EXPECT_EQ(local.GetKind(), DateTime::Kind::Local);
  // The reading holds UTC ticks and an offset of 60 minutes, so 09:42 UTC is 10:42 local.
  EXPECT_EQ(local.Hour(), 10);
  EXPECT_EQ(local.UtcOffsetMinutes(), 60);
  EXPECT_EQ(local.ToIso8601(), "2026-12-18T10:42:11.1234567+01:00");
  reading.utcTicks += 90 * DateTime::TicksPerSecond;
  EXPECT_DOUBLE_EQ(DateTime::UtcNow() - utc, 90);
  // A clock set before the calendar's start is refused with a reason, not an empty value read.
  reading = {-1, 0};
  EXPECT_THROW(DateTime::UtcNow(), std::out_of_range);
  EXPECT_THROW(DateTime::Now(), std::out_of_range);
}

// Uses no fixture, so it also fails if a FixedClock test that ran earlier left its clock installed
// with a reading outside these years.
TEST(DateTime, SystemClockIsBackWhenNoneIsSet) {
  const DateTime now = DateTime::UtcNow();
  EXPECT_GE(now.Year(), 2024);
  EXPECT_LE(now.Year(), 9999);
}

TEST(DateTime, Iso8601Texts) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // The fraction drops its trailing zeros, and is left out when it is zero: 500 ms is written
  // ".5". The ending follows the kind: Z for UTC, the offset for local (-330 minutes is -05:30),
  // and nothing for a value made without a kind.
  const std::vector<Case> cases = {
      {DateTime::FromTicks(SampleTicks, DateTime::Kind::Utc).value(), "2026-12-18T09:42:11.1234567Z"},
      {DateTime(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Utc), "2026-01-02T03:04:05Z"},
      {DateTime(2026, 1, 2, 3, 4, 5, 500, DateTime::Kind::Utc), "2026-01-02T03:04:05.5Z"},
      {DateTime(1, 1, 1, 0, 0, 0), "0001-01-01T00:00:00"},
      {DateTime::FromTicks(SampleTicks, DateTime::Kind::Local, -330).value(), "2026-12-18T09:42:11.1234567-05:30"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToIso8601(), c.text);
    const auto back = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    // Ticks, kind and offset are compared one by one because == ignores the kind.
    EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
    EXPECT_EQ(back->GetKind(), c.value.GetKind()) << c.text;
    EXPECT_EQ(back->UtcOffsetMinutes(), c.value.UtcOffsetMinutes()) << c.text;
  }
  // The digits are a decimal fraction, so .12 is 120 ms and not 12.
  EXPECT_EQ(DateTime::ParseIso8601("2026-12-18T09:42:11.12Z")->Millisecond(), 120);
  // Among these are a missing time, a space for the T, a day and an hour that do not exist, a
  // point without digits, an eighth decimal, a one-digit offset hour, trailing text and a
  // five-digit year.
  for (const char* bad : {"", "2026-12-18", "2026-12-18 09:42:11Z", "2026-02-30T00:00:00Z", "2026-12-18T24:00:00Z",
                          "2026-12-18T09:42:11.Z", "2026-12-18T09:42:11.12345678Z", "2026-12-18T09:42:11+1:00",
                          "2026-12-18T09:42:11Zjunk", "20261-12-18T09:42:11Z"}) {
    EXPECT_EQ(DateTime::ParseIso8601(bad), std::nullopt) << bad;
  }
}

TEST(DateTime, InvariantText) {
  const DateTime stamp(2026, 12, 18, 9, 42, 11, 999);
  // Month first, on a 24-hour clock. The 999 ms are cut off, not rounded up to :12.
  EXPECT_EQ(stamp.ToInvariantText(), "12/18/2026 09:42:11");
  EXPECT_EQ(DateTime(2026, 1, 5, 17, 3, 0).ToInvariantText(), "01/05/2026 17:03:00");
}

}  // namespace
}  // namespace Engine
