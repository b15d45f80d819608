/*
 * Builds curves as closures that hold their own copies of the parameters, so they stay valid after
 * the factory returns. The combinators move the given curves into the new closure and call them
 * anew at each evaluation. The power shapes go through Power, so its results for zero and negative
 * bases carry into them.
 */
#include "foundation/utils/lerp_curves.h"

#include <cmath>
#include <utility>

namespace Vexmoor::Utils::LerpCurves {

namespace {
// std::pow on two floats is the single-precision power: 0^0 is 1, a negative base with a fraction gives NaN.
float Power(float base, float exponent) { return std::pow(base, exponent); }
}  // namespace

Curve Bounce(float power) {
  return [power](float x) { return LerpFuncs::NormalizedTimeToBounce(power, x); };
}

Curve Bounce(float constant, float multiplier, float power) {
  return [=](float x) { return constant + multiplier * (1.0f - Power(2.0f * std::fabs(x - 0.5f), power)); };
}

Curve EaseInOut(float power) {
  // With power 2, 0.25 gives 0.5^2 * 0.5 = 0.125 and 0.75 gives (1 - 0.5^2) * 0.5 + 0.5 = 0.875;
  // the halves meet at 0.5.
  return [power](float x) {
    // NaN fails the comparison and takes the lower half.
    if (x >= 0.5f) return (1.0f - Power(1.0f - 2.0f * (x - 0.5f), power)) * 0.5f + 0.5f;
    return Power(x + x, power) * 0.5f;
  };
}

Curve EaseOut(float constant, float multiplier, float power) {
  return [=](float x) { return constant + multiplier * (1.0f - Power(x, power)); };
}

Curve EaseIn(float constant, float multiplier, float power) {
  return [=](float x) { return constant + multiplier * Power(x, power); };
}

Curve DelayedEaseOut(float delayPercentage, float multiplier, float power) {
  return [=](float x) {
    if (x < delayPercentage) return 1.0f;
    return 1.0f - multiplier * Power(1.0f - (1.0f - x) * (1.0f - delayPercentage), power);
  };
}

Curve PingPong() {
  // Immutable and pure, so one instance can serve every Application.
  static const Curve instance = [](float x) { return 1.0f - std::fabs(2.0f * (x - 0.5f)); };
  return instance;
}

Curve Add(Curve f1, Curve f2) {
  return [f1 = std::move(f1), f2 = std::move(f2)](float x) { return f1(x) + f2(x); };
}

Curve Multiply(Curve f1, Curve f2) {
  return [f1 = std::move(f1), f2 = std::move(f2)](float x) { return f1(x) * f2(x); };
}

Curve Scale(float factor, Curve func, std::optional<float> baseLine) {
  return [factor, func = std::move(func), baseLine](float x) {
    // With factor 0.5, x = 0.25 reads func at 0.5, and x = 0.8 already gives the held value.
    if (x <= factor) return func(x / factor);
    return baseLine ? *baseLine : func(1.0f);
  };
}

Curve Feed(Curve a, Curve b) {
  return [a = std::move(a), b = std::move(b)](float x) { return b(a(x)); };
}

Curve InputRange(Curve func, float start, float end) {
  return [func = std::move(func), start, end](float x) {
    // Both comparisons are false for NaN, so it reaches func unclamped.
    const float clamped = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
    // start may exceed end, which runs func backwards: from 1 to 0, x = 0.25 reads func at 0.75.
    return func(start + clamped * (end - start));
  };
}

namespace LerpFuncs {

float Bounce(float constant, float multiplier, float power, float value) {
  return (1.0f - Power(2.0f * std::fabs(value - 0.5f), power)) * multiplier + constant;
}

// Outside 0 to 1 the base is negative, so a fractional power gives NaN there.
float NormalizedTimeToBounce(float power, float value) { return Power(2.0f * (0.5f - std::fabs(value - 0.5f)), power); }

}  // namespace LerpFuncs

}  // namespace Vexmoor::Utils::LerpCurves
