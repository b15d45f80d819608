// Angle interpolation takes the short way round, breaks a 180-degree tie downward and clamps t.
#include "foundation/utils/rotation_utils.h"

#include <gtest/gtest.h>

namespace {

using namespace Vexmoor::Utils;

TEST(RotationUtils, LerpTakesTheShortWayRound) {
  struct Case {
    float a, b, t, expected;
  };
  for (const Case& c : {Case{10, 350, 0.5f, 0}, Case{350, 10, 0.5f, 360}, Case{0, 90, 2, 90}, Case{0, 90, -1, 0},
                        Case{-30, 30, 0.5f, 360}, Case{0, 180, 0.5f, -90}, Case{180, 0, 0.5f, 90}, Case{720, 45, 1, 45},
                        Case{20, 40, 0.25f, 25}}) {
    EXPECT_FLOAT_EQ(RotationUtils::Lerp(c.a, c.b, c.t), c.expected) << c.a << " to " << c.b << " at " << c.t;
  }
}

}  // namespace
