/*
 * Interpolates linearly after shifting the target by one turn where needed, so the difference
 * stays within [-180, 180).
 */
#include "foundation/utils/rotation_utils.h"

#include <algorithm>
#include <cmath>

namespace Vexmoor::Utils::RotationUtils {

namespace {

float Normalise(float angle) { return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f); }

}  // namespace

float Lerp(float a, float b, float t) {
  const float c = Normalise(a);
  const float d = Normalise(b);
  float target = d;
  if (d - c >= 180.0f) {
    // From 10 to 350, target becomes -10, and t = 0.5 gives 0.
    target = d - 360.0f;
  } else if (d - c < -180.0f) {
    target = d + 360.0f;
  }
  return c + std::clamp(t, 0.0f, 1.0f) * (target - c);
}

}  // namespace Vexmoor::Utils::RotationUtils
