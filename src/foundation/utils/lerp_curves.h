#pragma once
/// LerpCurves: factories of easing curves, and LerpFuncs, two of them as plain functions. Arithmetic is
/// single-precision, inputs are not clamped (InputRange excepted), and no argument is checked.
#include <optional>

#include "foundation/utils/curve.h"

namespace Vexmoor::Utils::LerpCurves {

/// (2 (0.5 - |x - 0.5|))^power: 0 at both ends, 1 in the middle.
Curve Bounce(float power);
/// constant + multiplier (1 - (2 |x - 0.5|)^power): constant at both ends, constant + multiplier in the middle.
Curve Bounce(float constant, float multiplier, float power);
/// Rises from 0 to 1 through 0.5 at the middle, easing at both ends.
Curve EaseInOut(float power);
/// constant + multiplier (1 - x^power): falls from constant + multiplier to constant.
Curve EaseOut(float constant, float multiplier, float power);
/// constant + multiplier x^power: rises from constant to constant + multiplier.
Curve EaseIn(float constant, float multiplier, float power);
/// Exactly 1 below delayPercentage, then 1 - multiplier (1 - (1 - x)(1 - delayPercentage))^power.
Curve DelayedEaseOut(float delayPercentage, float multiplier, float power);
/// 1 - |2 (x - 0.5)|; one instance, made on the first call and kept for the life of the process.
Curve PingPong();
Curve Add(Curve f1, Curve f2);
Curve Multiply(Curve f1, Curve f2);
/// func(x / factor) up to factor; beyond it baseLine, or func(1) when there is none.
Curve Scale(float factor, Curve func, std::optional<float> baseLine = std::nullopt);
/// b(a(x)).
Curve Feed(Curve a, Curve b);
/// func(start + clamp01(x) (end - start)).
Curve InputRange(Curve func, float start, float end);

namespace LerpFuncs {

/// The value of the curve Bounce(constant, multiplier, power) at value.
float Bounce(float constant, float multiplier, float power, float value);
/// The value of the curve Bounce(power) at value.
float NormalizedTimeToBounce(float power, float value);

}  // namespace LerpFuncs

}  // namespace Vexmoor::Utils::LerpCurves
