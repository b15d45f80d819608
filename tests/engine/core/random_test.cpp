/// Checks that the random sources repeat exactly for a seed, match the published generator, and keep their bounds.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// Expected values were worked out with an independent implementation of splitmix64 and xoshiro256**.

TEST(RandomBits, MatchesTheReferenceGenerator) {
  // Pins the raw 64-bit words, so a failure here points at the generator or its seeding and not at
  // how draws are made from it.
  RandomBits bits(42);
  EXPECT_EQ(bits.Next(), 0x15780b2e0c2ec716u);
  EXPECT_EQ(bits.Next(), 0x6104d9866d113a7eu);
  EXPECT_EQ(bits.Next(), 0xae17533239e499a1u);
}

TEST(Random, FixedValuesForASeed) {
  Random random(42);
  const std::vector<int> expected = {42, 2, 9, 93, 76};
  for (int value : expected) EXPECT_EQ(random.Range(0, 100), value);

  // Setting the seed again restarts the sequence. The comparisons are exact on purpose: a change
  // in how a word becomes a float would alter every seeded result.
  random.SetSeed(42);
  EXPECT_EQ(random.Value(), 0.1393815279006958f);
  EXPECT_EQ(random.Value(), 0.21907174587249756f);
  EXPECT_EQ(random.Value(), 0.570640504360199f);
}

TEST(Random, SameSeedSameSequenceAcrossEveryDraw) {
  Random a(2024);
  // Starts from another seed, so anything SetSeed failed to reset would make the two sequences
  // differ.
  Random b(99);
  b.SetSeed(2024);
  for (int i = 0; i < 200; ++i) {
    // The kinds of draw take turns, so a difference in the state one of them leaves behind shows
    // in those that follow.
    ASSERT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
    ASSERT_EQ(a.Range(3, 17), b.Range(3, 17));
    ASSERT_EQ(a.InsideUnitCircle(), b.InsideUnitCircle());
    ASSERT_EQ(a.OnUnitSphere(), b.OnUnitSphere());
  }
  Random other(2025);
  EXPECT_NE(Random(2024).Range(0, 1 << 30), other.Range(0, 1 << 30));
}

TEST(Random, FloatRangeIncludesBothBounds) {
  // These seeds were found by search: their first draw is the lowest and the highest of the 2^24 + 1 steps.
  Random low(19211250);
  // An end comes up so rarely that the thousand draws below would hardly meet it, hence the chosen
  // seeds.
  EXPECT_EQ(low.Range(-3.0f, 7.0f), -3.0f);
  Random high(74288162);
  EXPECT_EQ(high.Range(-3.0f, 7.0f), 7.0f);
  high.SetSeed(74288162);
  EXPECT_EQ(high.Value(), 1.0f);
  // Bounds given the other way round mean the same range.
  high.SetSeed(74288162);
  // The highest step gives the second argument, even when that is the smaller one, and gives it
  // exactly, without a rounding error.
  EXPECT_EQ(high.Range(0.1f, -0.3f), -0.3f);

  Random random(5);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(0.1f, 0.3f);
    ASSERT_GE(value, 0.1f);
    ASSERT_LE(value, 0.3f);
  }
}

TEST(Random, IntegerRange) {
  Random random(11);
  // The upper bound is excluded for integers. An empty or reversed range gives its first argument,
  // where SystemRandom throws for a reversed one.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const int value = random.Range(-1, 2);
    ASSERT_GE(value, -1);
    ASSERT_LT(value, 2);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 3u);
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 2^32 - 1, which does not fit in an int, so working it out in int
    // would overflow.
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

TEST(Random, PointsLieInTheirShapes) {
  Random random(3);
  int leftHalf = 0;
  for (int i = 0; i < 500; ++i) {
    const Vector2 inCircle = random.InsideUnitCircle();
    ASSERT_LE(glm::length(inCircle), 1.0f);
    // About 250 of the 500 points should fall on the left. The seed is fixed, so the wide limits
    // below cannot fail by chance from one run to the next.
    leftHalf += inCircle.x < 0 ? 1 : 0;
    ASSERT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
    ASSERT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-6f);
  }
  EXPECT_GT(leftHalf, 200);
  EXPECT_LT(leftHalf, 300);
}

TEST(SystemRandom, FixedValuesAndBounds) {
  SystemRandom random(7);
  EXPECT_EQ(random.Next(), 900426827);
  EXPECT_EQ(random.Next(), 1577101311);
  EXPECT_EQ(random.Next(), 1125130284);
  // A second generator with the same seed starts the doubles from the first draw, not after the
  // three integers above.
  SystemRandom doubles(7);
  EXPECT_EQ(doubles.NextDouble(), 0.7005764821796896);
  EXPECT_EQ(doubles.NextDouble(), 0.2787512294737843);

  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    const int below = random.Next(10);
    ASSERT_GE(below, 0);
    ASSERT_LT(below, 10);
    seen.insert(below);
    const int ranged = random.Next(-3, 3);
    ASSERT_GE(ranged, -3);
    ASSERT_LT(ranged, 3);
    const double unit = random.NextDouble();
    ASSERT_GE(unit, 0.0);
    ASSERT_LT(unit, 1.0);
  }
  EXPECT_EQ(seen.size(), 10u);
  // A limit of zero and an empty range both give the lower bound, while a negative limit or
  // reversed bounds are errors.
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(4, 4), 4);
  EXPECT_THROW(random.Next(-1), std::invalid_argument);
  EXPECT_THROW(random.Next(3, 2), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
