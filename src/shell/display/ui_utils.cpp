#include "shell/display/ui_utils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/math.h"

namespace Ostwick {

namespace {
/// Truncated toward zero, and kept within int where float rounding lands just outside it.
int TruncateToInt(float value) {
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// Two digits at least, the sign before them: -1 gives "-01".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }
}  // namespace

std::string UIUtils::MakeKmb(int num) {
  if (num < 1000) return fmt::format("{}", num);
  const float value = static_cast<float>(num);
  float divisor = 1000000000.0f;
  const char* suffix = "B";
  if (num <= 999999) {
    divisor = 1000.0f;
    suffix = "K";
  } else if (value < 1000000000.0f) {
    divisor = 1000000.0f;
    suffix = "M";
  }
  const double quotient = static_cast<double>(value / divisor);
  // One decimal, halves away from zero; the quotient has 24 significant bits, so times ten it is exact.
  const auto tenths = static_cast<std::int64_t>(std::round(quotient * 10));
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

Engine::Routine UIUtils::IncrementScore(int from, int to, float duration, std::function<void(int)> onUpdate,
                                        std::function<void()> onComplete) {
  const int start = from;
  const float span = static_cast<float>(static_cast<std::int64_t>(to) - start);
  float elapsed = 0;
  while (elapsed < duration) {
    if (onUpdate) {
      onUpdate(TruncateToInt(static_cast<float>(start) + span * Engine::Math::Clamp01(elapsed / duration)));
    }
    co_await Engine::NextFrame{};
    elapsed += Engine::Component::DeltaTime();
  }
  if (onUpdate) onUpdate(to);
  if (onComplete) onComplete();
}

std::string UIUtils::FormatTime(int timeInSeconds) {
  const int minutes = timeInSeconds / 60 % 60;
  const int seconds = timeInSeconds % 60;
  return TwoDigits(minutes) + "m " + TwoDigits(seconds) + "s";
}

}  // namespace Ostwick
