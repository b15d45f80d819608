// Conversions, rounding, rotation, rectangles and pairing of integer vectors.
#include "foundation/utils/vector_extensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace {

using namespace Vexmoor::Utils;
namespace VE = Vexmoor::Utils::VectorExtensions;
using Engine::Vector2;
using Engine::Vector3;

TEST(VectorExtensions, ConversionsPlaceComponents) {
  EXPECT_EQ(VE::XYtoXZ(Vector2(2, 3)), Vector3(2, 0, 3));
  EXPECT_EQ(VE::XYtoXZ(Vector3(2, 3, 4)), Vector3(2, 0, 3));
  // The way back takes z as the second component and drops y, so the height of 3 is lost.
  EXPECT_EQ(VE::XZtoXY(Vector3(2, 3, 4)), Vector2(2, 4));
  // ToV2 of a float still returns a Vector3; it fills x and y and leaves z at 0.
  EXPECT_EQ(VE::ToV2(5.0f), Vector3(5, 5, 0));
  EXPECT_EQ(VE::ToV3(5.0f), Vector3(5, 5, 5));
  EXPECT_EQ(VE::ToV3(Vector2(2, 3)), Vector3(2, 3, 0));
  EXPECT_EQ(VE::ToXZV3(IntPair{2, 3}), Vector3(2, 0, 3));
  EXPECT_EQ(VE::ToV3(IntPair{2, 3}), Vector3(2, 3, 0));
  EXPECT_EQ(VE::ToZVector3(4), Vector3(0, 0, 4));
  EXPECT_EQ(VE::ToYVector2(4), Vector2(0, 4));
}

TEST(VectorExtensions, SettersReplaceOneComponentOnly) {
  const Vector3 v(1, 2, 3);
  EXPECT_EQ(VE::Y(v, 9.0f), Vector3(1, 9, 3));
  EXPECT_EQ(VE::Z(v, [](float z) { return z * 10; }), Vector3(1, 2, 30));
  EXPECT_EQ(VE::X(Vector2Int(4, 5), [](int x) { return -x; }), Vector2Int(-4, 5));
  EXPECT_EQ(VE::Y(IntPair{4, 5}, [](int y) { return y + 1; }), (IntPair{4, 6}));
  // The counter shows that the function is applied once for each call of the setter, which matters
  // when it has side effects.
  int calls = 0;
  VE::X(Vector2(1, 2), [&calls](float x) { return static_cast<float>(++calls) + x; });
  EXPECT_EQ(calls, 1);
  // An empty function is not treated as "leave unchanged"; the call throws.
  EXPECT_THROW(VE::X(v, FloatOp{}), std::bad_function_call);
}

// A half goes to the nearest even integer: 0.5 and -0.5 give 0, 1.5 gives 2 and 2.5 gives 2.
// Rounding halves away from zero would give 1, -1, 2 and 3 instead.
TEST(VectorExtensions, RoundToIntTakesHalvesToEven) {
  EXPECT_EQ(VE::RoundToInt(Vector3(0.5f, 1.5f, -0.5f)), Vector3Int(0, 2, 0));
  EXPECT_EQ(VE::RoundToInt(Vector2(2.5f, -1.5f)), Vector2Int(2, -2));
  EXPECT_EQ(VE::RoundToInt(Vector2(-2.5f, 2.6f)), Vector2Int(-2, 3));
  EXPECT_EQ(VE::RoundToInt(Vector3(-0.4f, -0.6f, 7)), Vector3Int(0, -1, 7));
}

TEST(VectorExtensions, RotateTurnsCounterClockwise) {
  // Angles are in degrees. The results are compared with a tolerance because the cosine of a right
  // angle does not come out as exactly 0 in floating point.
  const Vector2 left = VE::Rotate(Vector2(1, 0), 90);
  EXPECT_NEAR(left.x, 0, 1e-6f);
  EXPECT_NEAR(left.y, 1, 1e-6f);
  const Vector2 right = VE::Rotate(Vector2(1, 0), -90);
  EXPECT_NEAR(right.x, 0, 1e-6f);
  EXPECT_NEAR(right.y, -1, 1e-6f);
}

TEST(VectorExtensions, RandomDirectionKeepsLength) {
  Engine::Random random(7);
  for (int i = 0; i < 20; ++i) {
    // (3, 4) has length 5, and only the direction may change.
    EXPECT_NEAR(glm::length(VE::RandomDirection(Vector2(3, 4), random)), 5, 1e-5f);
  }
  // A zero vector has no direction to normalise; the result must be exactly zero, and a NaN from a
  // division by zero would fail this comparison.
  EXPECT_EQ(VE::RandomDirection(Vector2(0, 0), random), Vector2(0, 0));
}

TEST(VectorExtensions, AddTupleWraps) {
  EXPECT_EQ(VE::AddTuple(Vector2Int(1, 2), IntPair{3, -5}), Vector2Int(4, -3));
  // Signed overflow is undefined in C++, so the sum has to wrap by design: INT32_MAX + 1 becomes
  // INT32_MIN.
  EXPECT_EQ(VE::AddTuple(Vector2Int(INT32_MAX, 0), IntPair{1, 0}), Vector2Int(INT32_MIN, 0));
}

TEST(VectorExtensions, EncapsulateGrowsToThePoint) {
  const Engine::Rect unit{{0, 0}, {1, 1}};
  // A Rect holds its corner and its size. The corners become (0, -1) and (2, 1), so the size is
  // (2, 2).
  EXPECT_EQ(VE::Encapsulate(unit, Vector2(2, -1)), (Engine::Rect{{0, -1}, {2, 2}}));
  EXPECT_EQ(VE::Encapsulate(unit, Vector2(0.5f, 0.5f)), unit);
}

TEST(VectorExtensions, ElegantPairOfVectors) {
  // With y the larger, the code is y * y + x = 25 + 3 = 28. The swapped pair (5, 3) uses x * x + x
  // + y = 33, so the order of the two is kept.
  EXPECT_EQ(VE::ElegantPair(Vector2Int(3, 5)), 28u);
  EXPECT_EQ(VE::ElegantReverse(33), Vector2Int(5, 3));
  // The pairing is defined for numbers from zero up, so a negative in either component throws
  // rather than turning into a huge unsigned value.
  EXPECT_THROW(VE::ElegantPair(Vector2Int(-1, 0)), std::overflow_error);
  EXPECT_THROW(VE::ElegantPair(Vector2Int(0, -1)), std::overflow_error);
}

}  // namespace
