// Range mapping with extrapolation and reversed ranges, and the sign-keeping power.
#include "foundation/utils/math_extensions.h"

#include <gtest/gtest.h>

namespace {

using namespace Vexmoor::Utils;

// Checks a linear range mapping and a sign-keeping power against small tables of results worked
// out by hand.
TEST(MathExtensions, MapScalesAndExtrapolates) {
  struct Case {
    float value, originalStart, originalEnd, targetStart, targetEnd, expected;
  };
  // 15 lies one and a half range lengths from the start and gives 150, so nothing is clamped; on
  // the reversed range 10..0, 5 is still halfway and gives 50.
  for (const Case& c : {Case{5, 0, 10, 0, 100, 50}, Case{15, 0, 10, 0, 100, 150}, Case{5, 10, 0, 0, 100, 50},
                        Case{0, 10, 0, 0, 100, 100}, Case{-5, 0, 10, 20, 40, 10}}) {
    EXPECT_FLOAT_EQ(MathExtensions::Map(c.value, c.originalStart, c.originalEnd, c.targetStart, c.targetEnd),
                    c.expected)
        << c.value << " from " << c.originalStart << ".." << c.originalEnd;
  }
}

TEST(MathExtensions, MapOverAnEmptyRangeGivesTheTargetStart) {
  EXPECT_EQ(MathExtensions::Map(3, 2, 2, 7, 9), 7);
  EXPECT_EQ(MathExtensions::Map(2, 2, 2, -1, 9), -1);
}

TEST(MathExtensions, PowKeepSignKeepsTheSignOfTheBase) {
  struct Case {
    float f, p, expected;
  };
  // -2 to the power 2 must give -4, not 4, and -4 to the power 0.5 gives -2, where plain std::pow
  // would give NaN.
  for (const Case& c : {Case{-2, 2, -4}, Case{-2, 3, -8}, Case{3, 2, 9}, Case{-4, 0.5f, -2}, Case{0, 2, 0}}) {
    EXPECT_FLOAT_EQ(MathExtensions::PowKeepSign(c.f, c.p), c.expected) << c.f << " ^ " << c.p;
  }
}

}  // namespace
