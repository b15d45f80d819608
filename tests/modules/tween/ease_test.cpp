/*
 * Checks the easing curves, which turn a fraction of time into a fraction of progress. The ends
 * are compared exactly, because a tween that finishes must land on its end value without rounding
 * error. Between the ends, sample values are compared within a tolerance.
 */
#include "modules/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/scene/type.h"

namespace {

using Tweening::Ease;
using Tweening::Evaluate;

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
  // Goes through the table of names, so an ease added there is tested without a change here.
  for (const auto& [ease, name] : Engine::EnumNames<Ease>::values) {
    EXPECT_EQ(Evaluate(ease, 0), 0.0f) << name;
    EXPECT_EQ(Evaluate(ease, 1), 1.0f) << name;
    // Times outside 0 to 1 are held to the nearest end.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << name;
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << name;
  }
}

TEST(Ease, FollowsItsCurveBetweenTheEnds) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InCirc
  // at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutCubic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    // The enum value serves as the index, so the table must list the names in the order of the
    // enum, from zero.
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << Engine::EnumNames<Ease>::values[int(c.ease)].second;
  }
}

TEST(Ease, BackAndElasticOvershootTheRange) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InElastic, 0.85f), 0.0f);
}

TEST(Ease, TheDefaultIsOutQuad) { EXPECT_EQ(Tweening::DefaultEase, Ease::OutQuad); }

}  // namespace
