/*
 * Maps the fraction of time gone to eased progress, with a closed formula for each curve and no
 * state. Evaluate settles the ends first, so the formulas see only 0 < t < 1. The Out curves are
 * the In curves turned about the middle, 1 - f(1 - t), and the InOut curves join two halves that
 * meet at 0.5.
 */
#include "modules/tween/ease.h"

#include <cmath>

namespace Tweening {

namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float BackOvershoot = 1.70158f;  // overshoots by a tenth of the change
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticFrequency = 2 * Pi / 3;
constexpr float ElasticInOutFrequency = 2 * Pi / 4.5f;

float Power(float t, int exponent) {
  float result = 1;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}

float InPower(float t, int exponent) { return Power(t, exponent); }
float OutPower(float t, int exponent) { return 1 - Power(1 - t, exponent); }
// For exponent 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOutPower(float t, int exponent) {
  if (t < 0.5f) return Power(2 * t, exponent) / 2;
  return 1 - Power(2 - 2 * t, exponent) / 2;
}

// Four parabolas that touch 1 where they meet. scale is width squared, so the first reaches 1 at t
// = 1 / 2.75. Each later one is centred on its own stretch and raised by its lowest value: at the
// edges of the second, 0.25 + 0.75 is 1 again, which keeps the curve unbroken.
float OutBounce(float t) {
  constexpr float scale = 7.5625f;
  constexpr float width = 2.75f;
  if (t < 1 / width) return scale * t * t;
  if (t < 2 / width) {
    t -= 1.5f / width;
    return scale * t * t + 0.75f;
  }
  if (t < 2.5f / width) {
    t -= 2.25f / width;
    return scale * t * t + 0.9375f;
  }
  t -= 2.625f / width;
  return scale * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Catches NaN as well. The ends need settling here because some formulas miss them: InExpo would
  // give 2^-10, about 0.001, at 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
    case Ease::Flash: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    // Stays below 0 until t passes 1.70158 / 2.70158, about 0.63.
    case Ease::InBack: return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((BackOvershoot + 1) * u + BackOvershoot);
    }
    case Ease::InOutBack: {
      constexpr float c = BackInOutOvershoot;
      if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
      const float u = 2 * t - 2;
      return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    // The swing doubles in size with each tenth of the time and repeats every 0.3 of it.
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticFrequency);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ElasticFrequency) + 1;
    case Ease::InOutElastic:
      // At t = 0.5 the power is 1 and the sine is -1, so both halves give 0.5.
      if (t < 0.5f) return -std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * ElasticInOutFrequency) / 2;
      return std::exp2(10 - 20 * t) * std::sin((20 * t - 11.125f) * ElasticInOutFrequency) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumeration, which then runs at an even pace.
  return t;
}

}  // namespace Tweening
