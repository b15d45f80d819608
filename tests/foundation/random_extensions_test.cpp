// Floats from a seeded generator stay in their bounds and follow the generator's draws.
#include "foundation/utils/random_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Vexmoor::Utils;

// Checks scaled random floats draw by draw against a twin generator with the same seed, then by
// their bounds and spread over many draws.
TEST(RandomExtensions, NextFloatScalesTheGeneratorsDraw) {
  Engine::SystemRandom reference(7);
  Engine::SystemRandom rand(7);
  for (int i = 0; i < 20; ++i) {
    // One reference draw a pass keeps the generators in step, so NextFloat must take exactly one
    // draw too.
    const float d = static_cast<float>(reference.NextDouble());
    if (i % 2 == 0) {
      EXPECT_FLOAT_EQ(RandomExtensions::NextFloat(rand, 4), d * 4);
    } else {
      EXPECT_FLOAT_EQ(RandomExtensions::NextFloat(rand, -3, 5), 8 * d - 3);
    }
  }
}

TEST(RandomExtensions, NextFloatStaysWithinItsBounds) {
  Engine::SystemRandom rand(11);
  // Both start beyond the opposite bound, so the first value replaces them.
  float lowest = 10;
  float highest = -10;
  for (int i = 0; i < 2000; ++i) {
    const float value = RandomExtensions::NextFloat(rand, 2, 6);
    ASSERT_GE(value, 2);
    ASSERT_LE(value, 6);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 2.1f);
  EXPECT_GT(highest, 5.9f);
}

}  // namespace
