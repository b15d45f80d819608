// Grids in their order, random vectors within bounds, and the elegant pairing both ways.
#include "foundation/utils/vector_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

namespace VU = Vexmoor::Utils::VectorUtils;
using Engine::Vector2;
using Engine::Vector3;

// Gathers a range into a vector so that it can be compared whole. The forwarding reference lets it
// take both a temporary and a const grid held by the test.
template <typename Range>
auto Collect(Range&& range) {
  std::vector<std::ranges::range_value_t<Range>> out;
  for (const auto& cell : range) out.push_back(cell);
  return out;
}

TEST(VectorUtils, GridYieldsColumnsOuterRowsInner) {
  using Cells = std::vector<glm::ivec2>;
  EXPECT_EQ(Collect(VU::Grid(2, 3)), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  EXPECT_TRUE(Collect(VU::Grid(0, 5)).empty());
  EXPECT_TRUE(Collect(VU::Grid(3, -1)).empty());
  // The product of -2 and -2 is positive, so a test for emptiness on the product alone would miss
  // this case; each side has to be checked.
  EXPECT_TRUE(Collect(VU::Grid(-2, -2)).empty());
  const auto grid = VU::Grid(2, 2);
  // A grid can be walked more than once, and through a const object, so walking it must not use it
  // up.
  EXPECT_EQ(Collect(grid), Collect(grid));
}

TEST(VectorUtils, OffsetGridsAreCentred) {
  using Points = std::vector<Vector2>;
  struct Case {
    int x, y;
    bool normal;
    Points expected;
  };
  // The plain grid puts cell i at i - (count - 1) / 2, so four cells start at -1.5. The normal one
  // also divides by that half extent: -0.5 / 1.5 = -1/3. An axis with one cell has a half extent
  // of 0 and must yield 0, not 0 / 0.
  const Case cases[] = {
      {1, 1, false, {{0, 0}}},
      {2, 1, false, {{-0.5f, 0}, {0.5f, 0}}},
      {4, 1, false, {{-1.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 0}}},
      {3, 2, true, {{-1, -1}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}}},
      {4, 1, true, {{-1, 0}, {-1.0f / 3, 0}, {1.0f / 3, 0}, {1, 0}}},
      {1, 2, true, {{0, -1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    const Points got = c.normal ? Collect(VU::OffsetNormalGrid(c.x, c.y)) : Collect(VU::OffsetGrid(c.x, c.y));
    // This has to be an ASSERT: the loop below indexes both lists by the size of the first.
    ASSERT_EQ(got.size(), c.expected.size()) << c.x << "x" << c.y;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-6f) << c.x << "x" << c.y << " cell " << i;
      EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-6f) << c.x << "x" << c.y << " cell " << i;
    }
  }
}

TEST(VectorUtils, ConstructCallsForXThenYThenZ) {
  float next = 0;
  // C++ leaves the evaluation order of function arguments open, so the three calls have to be
  // sequenced explicitly; the rising counter would reveal a swap.
  EXPECT_EQ(VU::Construct([&next] { return ++next; }), Vector3(1, 2, 3));
}

TEST(VectorUtils, RandomVectorStaysWithinBounds) {
  Engine::Random random(3);
  for (int i = 0; i < 50; ++i) {
    // One bound means the range from -2 to 2 for each component; two bounds, as below, give the
    // lowest and highest value.
    const Vector3 v = VU::RandomVector(random, 2);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(v), Vector3(2)))) << v.x << ", " << v.y << ", " << v.z;
    const Vector3 w = VU::RandomVector(random, 5, 6);
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(w, Vector3(5))) && glm::all(glm::lessThanEqual(w, Vector3(6))));
  }
}

TEST(VectorUtils, ElegantPairRoundTrips) {
  using Pair = std::pair<std::uint32_t, std::uint32_t>;
  constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    Pair pair;
    std::uint64_t code;
  };
  // (4, 4) takes the branch of the larger or equal x: 16 + 4 + 4 = 24. The last rows sit at the
  // edge of 64 bits: top * top + 2 * top is (top + 1) squared less 1, exactly the largest uint64,
  // so the inputs must be widened before they are multiplied.
  const Case cases[] = {
      {{3, 5}, 28},
      {{5, 3}, 33},
      {{0, 0}, 0},
      {{4, 4}, 24},
      {{65535, 65535}, 65535ull * 65535 + 2ull * 65535},
      {{0, top}, std::uint64_t{top} * top},
      {{top, top}, std::numeric_limits<std::uint64_t>::max()},
      {{top - 1, top}, std::uint64_t{top} * top + top - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VU::ElegantPair(c.pair.first, c.pair.second), c.code) << c.pair.first << ", " << c.pair.second;
    // Codes near 2^64 have more digits than the 53 bits of a double, so a square root taken in
    // double alone can land one off. These rows check that the reverse is still exact there.
    EXPECT_EQ(VU::ElegantReverse(c.code), c.pair) << c.code;
  }
}

}  // namespace
