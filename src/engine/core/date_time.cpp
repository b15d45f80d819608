/// Calendar arithmetic on std::chrono's civil calendar, and the system wall clock behind DateTime.
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {

namespace {

namespace chrono = std::chrono;

constexpr const char* OutsideCalendarMessage = "the wall clock reads a time outside 0001-01-01 to 9999-12-31";

constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::int64_t TicksPerDay = std::int64_t{24} * 60 * TicksPerMinute;
/// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays =
    -chrono::sys_days{chrono::year{1} / chrono::January / 1}.time_since_epoch().count();
/// The last tick of 9999-12-31.
constexpr std::int64_t MaxTicks =
    (chrono::sys_days{chrono::year{10000} / chrono::January / 1}.time_since_epoch().count() + UnixEpochDays) *
        TicksPerDay -
    1;

// One clock for the whole program, created at first use; while it is empty, Read falls back on the
// system clock.
WallClock& CurrentClock() {
  static WallClock clock;
  return clock;
}

WallClockReading SystemReading() {
  const auto now = chrono::system_clock::now();
  using Ticks = chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
  // Ticks and offset come from the same instant, so the offset is the one in force then, daylight
  // saving included.
  const auto sinceEpoch = chrono::duration_cast<Ticks>(now.time_since_epoch());
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Moves the count from 1970 back to year 1. The offset goes from seconds to minutes: 7200
  // becomes 120.
  return {sinceEpoch.count() + UnixEpochDays * TicksPerDay, static_cast<int>(local.tm_gmtoff / 60)};
}

WallClockReading Read() {
  const WallClock& clock = CurrentClock();
  return clock ? clock() : SystemReading();
}

// Ticks are never negative in a DateTime, so the division rounds down to whole days; day 0 is the
// first day of year 1.
chrono::year_month_day CivilDate(std::int64_t ticks) {
  return chrono::year_month_day{chrono::sys_days{chrono::days{ticks / TicksPerDay - UnixEpochDays}}};
}

std::int64_t TimeOfDay(std::int64_t ticks) { return ticks % TicksPerDay; }

// Returns nothing for a date or time that does not exist. The fraction is added unchecked, so
// callers must keep it below one second.
std::optional<std::int64_t> TicksOf(int y, int mo, int d, int h, int mi, int s, std::int64_t fraction) {
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 59) {
    return std::nullopt;
  }
  const chrono::year_month_day date{chrono::year{y}, chrono::month{static_cast<unsigned>(mo)},
                                    chrono::day{static_cast<unsigned>(d)}};
  // The ranges above let 30 February through; this check knows the length of the month and leap
  // years.
  if (!date.ok()) return std::nullopt;
  const std::int64_t dayNumber = chrono::sys_days{date}.time_since_epoch().count() + UnixEpochDays;
  return dayNumber * TicksPerDay + ((h * 60 + mi) * 60 + s) * DateTime::TicksPerSecond + fraction;
}

/// Reads exactly count decimal digits at text[at].
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  // Signs and spaces are refused too. Callers ask for at most 4 digits, so the value cannot
  // overflow.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool CharAt(std::string_view text, std::size_t at, char expected) { return at < text.size() && text[at] == expected; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind)
    : _kind(kind) {
  // Milliseconds are checked here because TicksOf takes its fraction as given.
  const auto ticks = millisecond >= 0 && millisecond <= 999
                         ? TicksOf(year, month, day, hour, minute, second, millisecond * (TicksPerSecond / 1000))
                         : std::nullopt;
  if (!ticks) {
    throw std::out_of_range(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} is not a date and time", year, month,
                                        day, hour, minute, second, millisecond));
  }
  _ticks = *ticks;
}

// Ticks count in the value's own kind of time, so for Local they already include the offset. Other
// kinds have their offset set to 0.
std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, Kind kind, int utcOffsetMinutes) {
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  DateTime value;
  value._ticks = ticks;
  value._kind = kind;
  value._offsetMinutes = kind == Kind::Local ? utcOffsetMinutes : 0;
  return value;
}

// Returns the clock that was in place so that a caller can put it back; an empty one brings back
// the system clock.
WallClock DateTime::SetClock(WallClock clock) {
  WallClock previous = std::move(CurrentClock());
  CurrentClock() = std::move(clock);
  return previous;
}

DateTime DateTime::UtcNow() {
  const WallClockReading reading = Read();
  if (auto now = FromTicks(reading.utcTicks, Kind::Utc)) return *now;
  throw std::out_of_range(OutsideCalendarMessage);
}

DateTime DateTime::Now() {
  const WallClockReading reading = Read();
  // The stored ticks are the local time: 10:00 UTC with an offset of 120 minutes is kept as 12:00.
  // The range is checked after the shift, so a reading near either limit can fail here yet pass in
  // UtcNow.
  if (auto now = FromTicks(reading.utcTicks + reading.utcOffsetMinutes * TicksPerMinute, Kind::Local,
                           reading.utcOffsetMinutes)) {
    return *now;
  }
  throw std::out_of_range(OutsideCalendarMessage);
}

// No fields are stored; the getters work them out from the ticks at each call.
int DateTime::Year() const { return static_cast<int>(CivilDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(_ticks) / (60 * TicksPerMinute)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(_ticks) / TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(_ticks) / TicksPerSecond % 60); }
// Cuts off rather than rounds, so 0.9999 seconds reads as 999.
int DateTime::Millisecond() const { return static_cast<int>(_ticks % TicksPerSecond / (TicksPerSecond / 1000)); }

DateTime DateTime::AddSeconds(double seconds) const {
  const double delta = std::round(seconds * TicksPerSecond);
  const double target = static_cast<double>(_ticks) + delta;
  std::optional<DateTime> result;
  // Checked as a double first, since converting one too large for std::int64_t is undefined; NaN
  // fails the comparison as well.
  if (target >= 0 && target <= static_cast<double>(MaxTicks)) {
    // The sum is made in integers, as a double cannot hold every tick count exactly. FromTicks
    // then checks the exact limit. A local value keeps its offset, even across a daylight saving
    // change.
    result = FromTicks(_ticks + static_cast<std::int64_t>(delta), _kind, _offsetMinutes);
  }
  if (!result) throw std::out_of_range(fmt::format("adding {} seconds leaves the calendar", seconds));
  return *result;
}

std::string DateTime::ToIso8601() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  if (const std::int64_t fraction = _ticks % TicksPerSecond; fraction != 0) {
    // Seven digits with leading zeros, then trailing zeros dropped: a twentieth of a second goes
    // from 0500000 to .05. The fraction is not zero, so the loop stops at a digit.
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  switch (_kind) {
    case Kind::Utc: text += "Z"; break;
    case Kind::Local: {
      // The sign is written apart so that -90 minutes comes out as -01:30.
      const int offset = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
      text += fmt::format("{}{:02}:{:02}", _offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
      break;
    }
    case Kind::Unspecified: break;
  }
  return text;
}

// Date and time sit at fixed positions, so missing leading zeros are refused. A fraction and a
// zone may follow; without a zone the kind is Unspecified.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s || !CharAt(text, 4, '-') || !CharAt(text, 7, '-') || !CharAt(text, 10, 'T') ||
      !CharAt(text, 13, ':') || !CharAt(text, 16, ':')) {
    return std::nullopt;
  }
  // The length of the fixed part, from the year to the seconds.
  std::size_t at = 19;
  std::int64_t fraction = 0;
  if (CharAt(text, at, '.')) {
    ++at;
    std::int64_t scale = TicksPerSecond;
    const std::size_t first = at;
    // Each digit is worth a tenth of the one before, so .25 adds two tenths and five hundredths of
    // a second. An eighth digit is left unread and fails the check for leftover text.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - first < 7) {
      scale /= 10;
      fraction += (text[at] - '0') * scale;
      ++at;
    }
    if (at == first) return std::nullopt;
  }
  Kind kind = Kind::Unspecified;
  int offsetMinutes = 0;
  if (CharAt(text, at, 'Z')) {
    kind = Kind::Utc;
    ++at;
  } else if (CharAt(text, at, '+') || CharAt(text, at, '-')) {
    const auto offsetHours = Digits(text, at + 1, 2), offsetRest = Digits(text, at + 4, 2);
    if (!offsetHours || !offsetRest || !CharAt(text, at + 3, ':') || *offsetHours > 14 || *offsetRest > 59) {
      return std::nullopt;
    }
    kind = Kind::Local;
    // -01:30 gives -(60 + 30) = -90 minutes.
    offsetMinutes = (*offsetHours * 60 + *offsetRest) * (text[at] == '-' ? -1 : 1);
    at += 6;
  }
  // Anything left after the zone makes the whole text invalid.
  if (at != text.size()) return std::nullopt;
  const auto ticks = TicksOf(*y, *mo, *d, *h, *mi, *s, fraction);
  if (!ticks) return std::nullopt;
  // The time is kept as written, with the offset beside it and not applied, which matches what Now
  // stores.
  return FromTicks(*ticks, kind, offsetMinutes);
}

// Month comes first, on a 24-hour clock; the fraction, kind and offset are left out.
std::string DateTime::ToInvariantText() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

}  // namespace Engine
