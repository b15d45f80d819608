/// Checks curve evaluation at and between keys, outside them under each wrap mode, and key editing.
#include "engine/core/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Sample {
  float time;
  float value;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;
}

TEST(AnimationCurve, EmptyAndSingleKey) {
  ExpectSamples(AnimationCurve(), {{-5, 0}, {0, 0}, {5, 0}});
  ExpectSamples(AnimationCurve({Keyframe{2, 7, 3, 3}}), {{-5, 7}, {2, 7}, {50, 7}});
  // Equal times give one key rather than a segment of no length.
  EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 9).Length(), 1u);
  ExpectSamples(AnimationCurve::Linear(1, 4, 1, 9), {{0, 4}, {1, 4}, {2, 4}});
}

TEST(AnimationCurve, Factories) {
  ExpectSamples(AnimationCurve::Linear(0, 10, 2, 20), {{0, 10}, {0.5f, 12.5f}, {1, 15}, {2, 20}, {-1, 10}, {3, 20}});
  ExpectSamples(AnimationCurve::Constant(0, 1, 4), {{0, 4}, {0.3f, 4}, {1, 4}});
  // Smoothstep: flat at both ends, half way at the middle.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  ExpectSamples(ease, {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
  const float justAfter = ease.Evaluate(0.01f);
  EXPECT_LT(justAfter, 0.001f);
}

TEST(AnimationCurve, HermiteSegmentsUseBothTangentsScaledByTheSpan) {
  // From (0, 0) leaving at slope 1 to (2, 0) arriving at slope -1: h = s - 2s^2 + s^3 scaled, symmetric hump.
  const AnimationCurve hump({Keyframe{0, 0, 0, 1}, Keyframe{2, 0, -1, 0}});
  ExpectSamples(hump, {{0, 0}, {1, 0.5f}, {2, 0}, {0.5f, 0.375f}});
  // Keys given out of order are sorted; three keys evaluate through the middle one.
  const AnimationCurve three({Keyframe{2, 4, 0, 0}, Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}});
  ExpectSamples(three, {{0, 0}, {1, 1}, {2, 4}, {0.5f, 0.5f}, {1.5f, 2.5f}});
  // An infinite tangent holds the value until the next key.
  const float step = std::numeric_limits<float>::infinity();
  ExpectSamples(AnimationCurve({Keyframe{0, 1, 0, step}, Keyframe{1, 5, 0, 0}}), {{0.99f, 1}, {1, 5}});
}

TEST(AnimationCurve, WrapModes) {
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 10);
  ExpectSamples(curve, {{0, 0}, {5, 10}});
  curve.postWrapMode = WrapMode::Loop;
  curve.preWrapMode = WrapMode::Loop;
  ExpectSamples(curve, {{4, 5}, {4.5f, 7.5f}, {5.5f, 2.5f}, {0, 5}, {-1, 0}});
  curve.postWrapMode = WrapMode::PingPong;
  curve.preWrapMode = WrapMode::PingPong;
  ExpectSamples(curve, {{4, 5}, {5, 0}, {6, 5}, {0, 5}, {-1, 10}});
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(AnimationCurve, EditingKeys) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(3, 30), 0u);
  EXPECT_EQ(curve.AddKey(1, 10), 0u);
  EXPECT_EQ(curve.AddKey(2, 20), 1u);
  EXPECT_EQ(curve.AddKey(2, 99), std::nullopt);
  ASSERT_EQ(curve.Length(), 3u);
  EXPECT_EQ(curve.Keys()[1].value, 20);
  ExpectSamples(curve, {{1, 10}, {2, 20}, {3, 30}});

  const AnimationCurve copy = curve;
  curve.RemoveKey(1);
  EXPECT_EQ(curve.Length(), 2u);
  EXPECT_EQ(copy.Length(), 3u);
  EXPECT_NE(curve, copy);
  EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
  curve.ClearKeys();
  EXPECT_EQ(curve.Evaluate(2), 0);

  const AnimationCurve duplicates({Keyframe{1, 5, 0, 0}, Keyframe{1, 6, 0, 0}});
  ASSERT_EQ(duplicates.Length(), 1u);
  EXPECT_EQ(duplicates.Keys()[0].value, 5);
}

}  // namespace
}  // namespace Engine
