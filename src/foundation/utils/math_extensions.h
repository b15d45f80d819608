#pragma once
/// MathExtensions: mapping a value from one range onto another, and a power that keeps the sign of its base.
/// Arithmetic is single-precision.

namespace Vexmoor::Utils::MathExtensions {

/// (value - originalStart) / (originalEnd - originalStart) (targetEnd - targetStart) + targetStart, not clamped, so
/// values outside the input range extrapolate; targetStart when the input range is empty.
float Map(float value, float originalStart, float originalEnd, float targetStart, float targetEnd);
/// sign(f) |f|^p, with the sign of 0 taken as positive.
float PowKeepSign(float f, float p);

}  // namespace Vexmoor::Utils::MathExtensions
