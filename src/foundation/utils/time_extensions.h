#pragma once
/// TimeExtensions: whole hours, minutes and seconds from one another, and date-time arithmetic against the wall clock.
/// The conversions multiply or divide in float, truncate toward zero, and throw std::out_of_range when the result does
/// not fit an int. Differences and comparisons read the stored instants whatever their kind.
#include "engine/core/date_time.h"

namespace Vexmoor::Utils::TimeExtensions {

int HoursToMinutes(float hours);
int MinutesToFullHours(float minutes);
int MinutesToSeconds(float minutes);
int SecondsToFullMinutes(float seconds);
int HoursToSeconds(float hours);
int SecondsToFullHours(float seconds);

/// Negative when utcDateTime lies in the past.
float HoursUntilUtcDateFromNow(const Engine::DateTime& utcDateTime);
/// time - fromTime.
float DifferenceInMinutesFrom(const Engine::DateTime& time, const Engine::DateTime& fromTime);
Engine::DateTime UtcDateTimeAfterHours(float hours);
Engine::DateTime LocalDateTimeAfterHours(float hours);
bool IsUtcDateInThePast(const Engine::DateTime& utcDateTime);

}  // namespace Vexmoor::Utils::TimeExtensions
