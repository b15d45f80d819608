/*
 * Maps numbers linearly between ranges and raises magnitudes to a power with the sign restored.
 */
#include "foundation/utils/math_extensions.h"

#include <cmath>

namespace Vexmoor::Utils::MathExtensions {

float Map(float value, float originalStart, float originalEnd, float targetStart, float targetEnd) {
  // An empty input range would divide by zero.
  if (originalStart == originalEnd) return targetStart;
  return (value - originalStart) / (originalEnd - originalStart) * (targetEnd - targetStart) + targetStart;
}

// The power is taken of the magnitude because a negative base with a fractional exponent gives
// NaN: -4 with 0.5 yields -2.
float PowKeepSign(float f, float p) { return (f >= 0 ? 1.0f : -1.0f) * std::pow(std::fabs(f), p); }

}  // namespace Vexmoor::Utils::MathExtensions
