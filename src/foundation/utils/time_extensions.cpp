/*
 * Scales hours, minutes and seconds into one another, and measures or shifts date-times. The
 * whole-unit conversions all end in one checked cast to int, while the functions relative to now
 * read the clock on each call, so two calls in a row can differ.
 */
#include "foundation/utils/time_extensions.h"

#include <cmath>
#include <stdexcept>

namespace Vexmoor::Utils::TimeExtensions {

namespace {

constexpr float _minutesInHour = 60;
constexpr float _secondsInHour = 3600;
constexpr double SecondsInHour = 3600;

// The fraction is dropped: 1.51 hours is 90.6 minutes and gives 90, and -90.6 gives -90. The lower
// bound is the next float below -2^31, so -2^31 itself still passes.
int Truncate(float value) {
  // 2^31 is exact in float; anything at or past it, or not a number, has no int.
  if (!(value > -2147483904.0f && value < 2147483648.0f)) {
    throw std::out_of_range("time conversion result does not fit an int");
  }
  return static_cast<int>(value);
}

}  // namespace

int HoursToMinutes(float hours) { return Truncate(hours * _minutesInHour); }
int MinutesToFullHours(float minutes) { return Truncate(minutes / _minutesInHour); }
// The constant 60 also serves as seconds in a minute, here and in SecondsToFullMinutes.
int MinutesToSeconds(float minutes) { return Truncate(minutes * _minutesInHour); }
int SecondsToFullMinutes(float seconds) { return Truncate(seconds / _minutesInHour); }
int HoursToSeconds(float hours) { return Truncate(hours * _secondsInHour); }
int SecondsToFullHours(float seconds) { return Truncate(seconds / _secondsInHour); }

float HoursUntilUtcDateFromNow(const Engine::DateTime& utcDateTime) {
  return static_cast<float>((utcDateTime - Engine::DateTime::UtcNow()) / SecondsInHour);
}

float DifferenceInMinutesFrom(const Engine::DateTime& time, const Engine::DateTime& fromTime) {
  return static_cast<float>((time - fromTime) / 60.0);
}

Engine::DateTime UtcDateTimeAfterHours(float hours) {
  return Engine::DateTime::UtcNow().AddSeconds(static_cast<double>(hours) * SecondsInHour);
}

Engine::DateTime LocalDateTimeAfterHours(float hours) {
  return Engine::DateTime::Now().AddSeconds(static_cast<double>(hours) * SecondsInHour);
}

bool IsUtcDateInThePast(const Engine::DateTime& utcDateTime) { return utcDateTime < Engine::DateTime::UtcNow(); }

}  // namespace Vexmoor::Utils::TimeExtensions
