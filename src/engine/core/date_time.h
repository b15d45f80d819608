#pragma once
/// A calendar date and time of day, read from a replaceable wall clock and written in invariant, locale-free texts.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What the wall clock reads at one moment.
struct WallClockReading {
  std::int64_t utcTicks = 0;  ///< 100 ns ticks since 0001-01-01T00:00:00 UTC.
  int utcOffsetMinutes = 0;   ///< How far local time is ahead of UTC.
};
using WallClock = std::function<WallClockReading()>;

/// A point in time to the tick (100 ns) from 0001-01-01 to 9999-12-31, marked as UTC, local or unspecified. Order,
/// equality and differences use the ticks as stored, whatever the kind: a local value is read as if it were UTC.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  static constexpr std::int64_t TicksPerSecond = 10'000'000;

  /// 0001-01-01T00:00:00, unspecified.
  DateTime() = default;
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
           Kind kind = Kind::Unspecified);
  /// nullopt outside 0001-01-01 to 9999-12-31. utcOffsetMinutes counts only for a local value.
  static std::optional<DateTime> FromTicks(std::int64_t ticks, Kind kind, int utcOffsetMinutes = 0);

  /// Replaces the wall clock behind UtcNow and Now; an empty one restores the system's. Returns the previous one
  /// (empty for the system's).
  static WallClock SetClock(WallClock clock);
  /// Throws std::out_of_range when the clock reads a time outside the calendar.
  static DateTime UtcNow();
  /// Local time, carrying the clock's offset from UTC.
  static DateTime Now();

  std::int64_t Ticks() const { return _ticks; }
  Kind GetKind() const { return _kind; }
  /// Ahead of UTC, for a local value; 0 for the others.
  int UtcOffsetMinutes() const { return _kind == Kind::Local ? _offsetMinutes : 0; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  /// Rounded to the tick; throws std::out_of_range past the calendar's ends.
  DateTime AddSeconds(double seconds) const;

  /// ISO 8601 with as many fraction digits as needed (up to 7) and the zone as the value carries it:
  /// "2026-12-18T09:42:11.5Z", "2026-12-18T09:42:11+01:00", or no zone when unspecified.
  std::string ToIso8601() const;
  /// Reads what ToIso8601 writes (any 1 to 7 fraction digits); a zone "Z" gives UTC, "+hh:mm" or "-hh:mm" a local
  /// value with that offset, none an unspecified value.
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  /// "MM/dd/yyyy HH:mm:ss", 24-hour clock: "12/18/2026 09:42:11". Fractions of a second are dropped.
  std::string ToInvariantText() const;

  /// Seconds from b to a.
  friend double operator-(const DateTime& a, const DateTime& b) {
    return static_cast<double>(a._ticks - b._ticks) / TicksPerSecond;
  }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

 private:
  std::int64_t _ticks = 0;
  Kind _kind = Kind::Unspecified;
  int _offsetMinutes = 0;
};

}  // namespace Engine
