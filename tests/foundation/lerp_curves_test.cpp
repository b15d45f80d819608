// Values of the easing curves at and around their ends, and their plain-function twins.
#include "foundation/utils/lerp_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace Vexmoor::Utils;

// Evaluates the easing curves at chosen inputs and compares them with values worked out by hand,
// then checks their handling of odd powers, identity and absent parts. A Curve is a callable value
// that the factory functions return and that Add, Multiply, Scale, Feed and InputRange combine
// into new ones. The last test holds the plain functions in LerpFuncs against the curves of the
// same name over a grid of powers and inputs.
TEST(LerpCurves, ValuesFollowTheirFormulas) {
  // With base 0, factor 1 and power 1 this returns its input, so in the combinations below the
  // result shows what the other part adds.
  const Curve identity = LerpCurves::EaseIn(0, 1, 1);
  const Curve square = LerpCurves::EaseIn(0, 1, 2);
  struct Case {
    std::string name;
    Curve curve;
    float x;
    float expected;
  };
  // EaseIn(2,3,2) is 2 + 3 * x^2, so 0.5 gives 2.75; EaseOut turns the power round, 2 + 3 * (1 -
  // x^2), and gives 4.25. Power 0 makes any base 1, even 0. PingPong is not clamped: 1.5 gives -1.
  // Scale divides the input and caps the result, at 1 by default: 0.75 / 0.5 squared is 2.25, cut
  // to 2 when the cap is 2. Feed passes the first curve's result to the second: 0.25 becomes 1.25,
  // where the other order would give 2.25. InputRange clamps the input, so -1 is read as 0.2.
  const Case cases[] = {
      {"EaseInOut(2)", LerpCurves::EaseInOut(2), 0, 0},
      {"EaseInOut(2)", LerpCurves::EaseInOut(2), 0.25f, 0.125f},
      {"EaseInOut(2)", LerpCurves::EaseInOut(2), 0.5f, 0.5f},
      {"EaseInOut(2)", LerpCurves::EaseInOut(2), 0.75f, 0.875f},
      {"EaseInOut(2)", LerpCurves::EaseInOut(2), 1, 1},
      {"EaseInOut(3)", LerpCurves::EaseInOut(3), 0.5f, 0.5f},
      {"EaseInOut(3)", LerpCurves::EaseInOut(3), 1, 1},
      {"EaseInOut(0)", LerpCurves::EaseInOut(0), 0, 0.5f},
      {"EaseInOut(0)", LerpCurves::EaseInOut(0), 0.2f, 0.5f},
      {"EaseInOut(0)", LerpCurves::EaseInOut(0), 0.5f, 0.5f},
      {"EaseInOut(0)", LerpCurves::EaseInOut(0), 0.9f, 0.5f},
      {"EaseIn(2,3,2)", LerpCurves::EaseIn(2, 3, 2), 0, 2},
      {"EaseIn(2,3,2)", LerpCurves::EaseIn(2, 3, 2), 0.5f, 2.75f},
      {"EaseIn(2,3,2)", LerpCurves::EaseIn(2, 3, 2), 1, 5},
      {"EaseOut(2,3,2)", LerpCurves::EaseOut(2, 3, 2), 0, 5},
      {"EaseOut(2,3,2)", LerpCurves::EaseOut(2, 3, 2), 0.5f, 4.25f},
      {"EaseOut(2,3,2)", LerpCurves::EaseOut(2, 3, 2), 1, 2},
      {"EaseIn(0,1,0)", LerpCurves::EaseIn(0, 1, 0), 0, 1},
      {"DelayedEaseOut(0.5,1,2)", LerpCurves::DelayedEaseOut(0.5f, 1, 2), 0.49f, 1},
      {"DelayedEaseOut(0.5,1,2)", LerpCurves::DelayedEaseOut(0.5f, 1, 2), 0.5f, 0.4375f},
      {"DelayedEaseOut(0.5,1,2)", LerpCurves::DelayedEaseOut(0.5f, 1, 2), 1, 0},
      {"DelayedEaseOut(0.5,7,2)", LerpCurves::DelayedEaseOut(0.5f, 7, 2), 0.2f, 1},
      {"DelayedEaseOut(0,1,1)", LerpCurves::DelayedEaseOut(0, 1, 1), 0, 1},
      {"Bounce(2)", LerpCurves::Bounce(2), 0, 0},
      {"Bounce(2)", LerpCurves::Bounce(2), 0.25f, 0.25f},
      {"Bounce(2)", LerpCurves::Bounce(2), 0.5f, 1},
      {"Bounce(2)", LerpCurves::Bounce(2), 1, 0},
      {"Bounce(1,2,2)", LerpCurves::Bounce(1, 2, 2), 0, 1},
      {"Bounce(1,2,2)", LerpCurves::Bounce(1, 2, 2), 0.25f, 2.5f},
      {"Bounce(1,2,2)", LerpCurves::Bounce(1, 2, 2), 0.5f, 3},
      {"Bounce(1,2,2)", LerpCurves::Bounce(1, 2, 2), 1, 1},
      {"PingPong", LerpCurves::PingPong(), 0, 0},
      {"PingPong", LerpCurves::PingPong(), 0.25f, 0.5f},
      {"PingPong", LerpCurves::PingPong(), 0.5f, 1},
      {"PingPong", LerpCurves::PingPong(), 1, 0},
      {"PingPong", LerpCurves::PingPong(), 1.5f, -1},
      {"Add", LerpCurves::Add(identity, LerpCurves::EaseIn(2, 0, 1)), 0.25f, 2.25f},
      {"Multiply", LerpCurves::Multiply(identity, LerpCurves::EaseIn(3, 0, 1)), 0.5f, 1.5f},
      {"Scale(0.5)", LerpCurves::Scale(0.5f, square), 0.25f, 0.25f},
      {"Scale(0.5)", LerpCurves::Scale(0.5f, square), 0.5f, 1},
      {"Scale(0.5)", LerpCurves::Scale(0.5f, square), 0.75f, 1},
      {"Scale(0.5,2)", LerpCurves::Scale(0.5f, square, 2), 0.5f, 1},
      {"Scale(0.5,2)", LerpCurves::Scale(0.5f, square, 2), 0.75f, 2},
      {"Feed", LerpCurves::Feed(square, LerpCurves::EaseIn(1, 1, 1)), 0.5f, 1.25f},
      {"InputRange", LerpCurves::InputRange(identity, 0.2f, 0.8f), -1, 0.2f},
      {"InputRange", LerpCurves::InputRange(identity, 0.2f, 0.8f), 0.5f, 0.5f},
      {"InputRange", LerpCurves::InputRange(identity, 0.2f, 0.8f), 2, 0.8f},
  };
  for (const auto& [name, curve, x, expected] : cases) EXPECT_FLOAT_EQ(curve(x), expected) << name << " at " << x;
}

TEST(LerpCurves, NegativeBaseWithAFractionalPowerIsNotANumber) {
  // A power of a negative number has no real value unless the exponent is whole, and the curve
  // passes the NaN on instead of clamping its input. With power 2 the same input gives 1.
  EXPECT_TRUE(std::isnan(LerpCurves::EaseIn(0, 1, 0.5f)(-1)));
  EXPECT_FLOAT_EQ(LerpCurves::EaseIn(0, 1, 2)(-1), 1);
}

TEST(LerpCurves, PingPongIsOneSharedInstance) {
  EXPECT_EQ(LerpCurves::PingPong(), LerpCurves::PingPong());
  // Two curves built with the same argument differ, so equality compares the instance and not the
  // values it yields.
  EXPECT_NE(LerpCurves::Bounce(2), LerpCurves::Bounce(2));
}

TEST(LerpCurves, AnAbsentCurveFailsOnlyWhenTheCombinationIsEvaluated) {
  const Curve present = LerpCurves::EaseIn(0, 1, 1);
  // Here {} is an empty curve. Building each combination must succeed, as the missing part is only
  // reached when the result is called in the loop below.
  const Curve combined[] = {LerpCurves::Add(present, {}), LerpCurves::Multiply({}, present),
                            LerpCurves::Feed(present, {}), LerpCurves::Scale(0.5f, {}),
                            LerpCurves::InputRange({}, 0, 1)};
  for (const Curve& curve : combined) EXPECT_THROW(curve(0.5f), std::bad_function_call);
}

TEST(LerpFuncs, MatchTheCurvesOfTheSameName) {
  // Includes inputs below 0 and above 1, since neither form clamps and both must agree there too.
  const float inputs[] = {-0.5f, 0, 0.1f, 0.25f, 0.5f, 0.7f, 1, 1.5f};
  const float powers[] = {0, 0.5f, 1, 2, 3.5f};
  for (float power : powers) {
    for (float x : inputs) {
      const float bounce = LerpCurves::LerpFuncs::Bounce(1.5f, -2, power, x);
      const float curve = LerpCurves::Bounce(1.5f, -2, power)(x);
      // NaN is unequal even to itself, so a plain comparison would fail where both forms give NaN;
      // the second half accepts that pair. Otherwise the results must match exactly, without a
      // tolerance.
      EXPECT_TRUE(bounce == curve || (std::isnan(bounce) && std::isnan(curve))) << power << " " << x;
      const float normalized = LerpCurves::LerpFuncs::NormalizedTimeToBounce(power, x);
      const float normalizedCurve = LerpCurves::Bounce(power)(x);
      EXPECT_TRUE(normalized == normalizedCurve || (std::isnan(normalized) && std::isnan(normalizedCurve)))
          << power << " " << x;
    }
  }
  // Fixed values, because the loop only shows that the two forms agree and would pass if both were
  // wrong in the same way. At 0.25 with power 2, Bounce goes three quarters of the way from 1 to
  // 3, while the normalized form gives only a quarter.
  EXPECT_FLOAT_EQ(LerpCurves::LerpFuncs::Bounce(1, 2, 2, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(LerpCurves::LerpFuncs::NormalizedTimeToBounce(2, 0.25f), 0.25f);
}

}  // namespace
