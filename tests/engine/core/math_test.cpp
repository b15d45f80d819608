/// Checks the scalar helpers, the left-handed rotation conventions and that degenerate inputs never give NaN.
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

// With these axes Cross(Up, Forward) is Right, which the vector tests check and the rotation tests
// build on.
constexpr Vector3 Right(1, 0, 0);
constexpr Vector3 Up(0, 1, 0);
constexpr Vector3 Forward(0, 0, 1);

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// A division by a zero length would show up here as NaN or infinity, and a result that was never
// normalised as a wrong length.
bool IsFiniteUnit(const Quaternion& q) {
  const bool finite = std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
  return finite && std::fabs(glm::length(q) - 1) < 1e-5f;
}

/// The same turn, whichever of the two quaternions for it each one is.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float degrees = 1e-3f) {
  EXPECT_LT(Math::Angle(actual, expected), degrees);
  // Where Right and Up end up fixes the whole turn, so this confirms the result without relying on
  // Angle.
  ExpectNear(Math::Rotate(actual, Right), Math::Rotate(expected, Right), 1e-4f);
  ExpectNear(Math::Rotate(actual, Up), Math::Rotate(expected, Up), 1e-4f);
}

TEST(MathScalar, WrappingAndAngles) {
  struct Case {
    float got;
    float expected;
  };
  // Repeat wraps negative values upwards, so -10 gives 350 where a C remainder would give -10.
  // PingPong runs up and down with a period of twice the length: 5 over a length of 2 is 1 into
  // the second period, and 3 is on the way down at 4 - 3 = 1. DeltaAngle takes the short way
  // round, and a half turn comes out as 180, not -180. MoveTowards stops at its target, and Sign
  // counts zero as positive.
  const std::vector<Case> cases = {
      {Math::Repeat(370, 360), 10},
      {Math::Repeat(-10, 360), 350},
      {Math::Repeat(360, 360), 0},
      {Math::PingPong(3, 2), 1},
      {Math::PingPong(5, 2), 1},
      {Math::PingPong(-1, 2), 1},
      {Math::DeltaAngle(350, 10), 20},
      {Math::DeltaAngle(10, 350), -20},
      {Math::DeltaAngle(0, 540), 180},
      {Math::MoveTowards(0, 10, 3), 3},
      {Math::MoveTowards(0, -10, 3), -3},
      {Math::MoveTowards(9, 10, 3), 10},
      {Math::Lerp(0, 10, 1.5f), 10},
      {Math::Lerp(0, 10, -1), 0},
      {Math::LerpUnclamped(0, 10, 1.5f), 15},
      {Math::Clamp(5.0f, 0.0f, 1.0f), 1},
      {Math::Clamp01(-2), 0},
      {Math::Sign(0), 1},
      {Math::Sign(-0.5f), -1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(cases[i].got, cases[i].expected, 1e-4f) << "case " << i;
}

TEST(MathVector, NormalizingTinyVectorsGivesZero) {
  // The cutoff lies between the lengths tested here: 1e-5 is treated as no direction at all, while
  // 2e-5 still gives a full unit vector.
  EXPECT_EQ(Math::Normalized(Vector3(1e-5f, 0, 0)), Vector3(0));
  EXPECT_EQ(Math::Normalized(Vector3(0)), Vector3(0));
  ExpectNear(Math::Normalized(Vector3(2e-5f, 0, 0)), Right);
  ExpectNear(Math::Normalized(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f));
  EXPECT_EQ(Math::Normalized(Vector2(0, 1e-6f)), Vector2(0));
}

TEST(MathVector, Helpers) {
  EXPECT_NEAR(Math::Angle(Right, Up), 90, 1e-4f);
  EXPECT_NEAR(Math::Angle(Right, -Right), 180, 1e-4f);
  EXPECT_NEAR(Math::Angle(Right, Right * 3.0f), 0, 1e-3f);
  // A zero vector has no direction, and its angle to anything must be 0 and not NaN.
  EXPECT_EQ(Math::Angle(Vector3(0), Up), 0);
  EXPECT_NEAR(Math::Angle(Vector2(1, 0), Vector2(1, 1)), 45, 1e-4f);
  // The normal need not have unit length: the dot product 10 over the squared length 25 gives 0.4,
  // and taking 0.4 * (0, 5, 0) away from (1, 2, 3) leaves (1, 0, 3).
  ExpectNear(Math::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3));
  // A zero normal describes no plane, so the vector comes back unchanged instead of being divided
  // by zero.
  ExpectNear(Math::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0)), Vector3(1, 2, 3));
  ExpectNear(Math::Cross(Up, Forward), Right);
  EXPECT_NEAR(Math::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5, 1e-5f);
  // The factor 2 is held at 1, so the result stops at the second vector.
  ExpectNear(Math::Lerp(Vector3(0, 3, 0), Vector3(0, -3, 0), 2), Vector3(0, -3, 0));
}

TEST(MathColor, LerpClampsAndConstantsAreOpaque) {
  const Color mid = Color::Lerp(Color::Black, Color::White, 0.5f);
  EXPECT_EQ(mid, (Color{0.5f, 0.5f, 0.5f, 1}));
  // Factors outside 0 to 1 must give the end colour itself, so exact equality is right here.
  EXPECT_EQ(Color::Lerp(Color::Red, Color::Blue, 7), Color::Blue);
  EXPECT_EQ(Color::Lerp(Color::Red, Color::Blue, -1), Color::Red);
  EXPECT_EQ(Color::Clear.a, 0);
}

TEST(MathRotation, LeftHandedConventions) {
  // A positive turn about Y takes forward to the right; about X it looks down; about Z it takes right to up.
  ExpectNear(Math::Rotate(Math::Euler({0, 90, 0}), Forward), Right);
  ExpectNear(Math::Rotate(Math::Euler({90, 0, 0}), Forward), -Up);
  ExpectNear(Math::Rotate(Math::Euler({0, 0, 90}), Right), Up);
  // The axis is seven units long and must be normalised first, or the turn would not be a pure
  // rotation.
  ExpectNear(Math::Rotate(Math::AngleAxis(90, Up * 7.0f), Forward), Right);
  ExpectSameRotation(Math::AngleAxis(30, Vector3(0)), Math::Identity());
}

TEST(MathRotation, EulerAppliesZThenXThenY) {
  const Vector3 angles(30, 60, 45);
  // A product of quaternions applies its rightmost factor first, so this turns about Z, then X,
  // then Y. The three angles all differ and none is zero, so another order would not pass.
  const Quaternion composed =
      Math::AngleAxis(angles.y, Up) * Math::AngleAxis(angles.x, Right) * Math::AngleAxis(angles.z, Forward);
  ExpectSameRotation(Math::Euler(angles), composed);
}

TEST(MathRotation, EulerAnglesReadBackWhatEulerMade) {
  // The X angles stay short of 90 degrees either way, because past that the same turn also has
  // another set of angles and the ones put in need not come back.
  const std::vector<Vector3> cases = {
      {0, 0, 0},   {10, 20, 30},   {45, 90, 180},  {-30, -60, -90}, {80, 359, 1},    {-89, 45, 12},
      {0, 180, 0}, {60, 270, 300}, {0.001f, 0, 0}, {5, 0, 359.5f},  {89.9f, 10, 20}, {-89.9f, 200, 300},
  };
  for (const Vector3& angles : cases) {
    const Vector3 read = Math::EulerAngles(Math::Euler(angles));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(read[axis], 0) << angles.x << " " << angles.y << " " << angles.z;
      EXPECT_LT(read[axis], 360) << angles.x << " " << angles.y << " " << angles.z;
      // Angles are read back from 0 up to 360, so -30 returns as 330; DeltaAngle sees these as
      // equal where a plain difference would be 360.
      EXPECT_NEAR(Math::DeltaAngle(read[axis], angles[axis]), 0, 2e-3f)
          << "axis " << axis << " of " << angles.x << " " << angles.y << " " << angles.z;
    }
  }
}

TEST(MathRotation, EulerRoundTripsOverTheWholeSphere) {
  // This sweep includes X angles past 90 degrees, where the angles read back may differ from those
  // put in. Only the turns they make are compared, not the angles.
  for (float x = -180; x <= 180; x += 15) {
    for (float y = -180; y <= 180; y += 30) {
      for (float z = -180; z <= 180; z += 45) {
        const Quaternion q = Math::Euler({x, y, z});
        const Vector3 read = Math::EulerAngles(q);
        ASSERT_TRUE(std::isfinite(read.x) && std::isfinite(read.y) && std::isfinite(read.z));
        ExpectSameRotation(Math::Euler(read), q, 5e-3f);
      }
    }
  }
}

TEST(MathRotation, LookingStraightUpOrDownPutsTheTurnIntoY) {
  struct Case {
    Vector3 angles;
    Vector3 expected;
  };
  // Looking straight down or up, the Y and Z turns share one axis, so only their combination can
  // be read back, and it all goes into Y. Looking down, Z is taken away: 30 - 20 = 10, and 0 - 11
  // wraps to 349. Looking up, it is added: 30 + 20 = 50, with X read as 270.
  const std::vector<Case> cases = {
      {{90, 30, 0}, {90, 30, 0}}, {{90, 30, 20}, {90, 10, 0}},  {{-90, 30, 20}, {270, 50, 0}},
      {{270, 0, 0}, {270, 0, 0}}, {{90, 0, 0}, {90, 0, 0}},     {{90, 0, 11}, {90, 349, 0}},
      {{90, 7, 0}, {90, 7, 0}},   {{-90, 0, 33}, {270, 33, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 read = Math::EulerAngles(Math::Euler(c.angles));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(Math::DeltaAngle(read[axis], c.expected[axis]), 0, 0.05f)
          << "axis " << axis << " of " << c.angles.x << " " << c.angles.y << " " << c.angles.z;
    }
    ExpectSameRotation(Math::Euler(read), Math::Euler(c.angles), 0.01f);
  }
}

TEST(MathRotation, LookRotationTurnsForwardOntoTheDirection) {
  ExpectSameRotation(Math::LookRotation(Forward), Math::Identity());
  ExpectSameRotation(Math::LookRotation(Right), Math::Euler({0, 90, 0}));
  // Looking down is a positive turn about X, so a direction that falls as much as it goes forward
  // is +45 degrees.
  ExpectSameRotation(Math::LookRotation(Vector3(0, -1, 1)), Math::Euler({45, 0, 0}));
  const Vector3 direction(1, 2, -3);
  const Quaternion q = Math::LookRotation(direction, Up);
  ExpectNear(Math::Rotate(q, Forward), Math::Normalized(direction));
  const Vector3 up = Math::Rotate(q, Up);
  // Of all the rolls that face this direction, the wanted one keeps the top of the view on the
  // side of Up and square to the line of sight.
  EXPECT_GT(Math::Dot(up, Up), 0);
  EXPECT_NEAR(Math::Dot(up, Math::Normalized(direction)), 0, 1e-5f);
  // A tilted up rolls the view about its forward axis.
  ExpectNear(Math::Rotate(Math::LookRotation(Forward, Right), Up), Right);
}

TEST(MathRotation, DegenerateLookRotationsAreFiniteUnits) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  // These are directions that are zero or too short, straight up or down, or within a hair of it,
  // and up vectors that are zero or parallel to the view. In each case the cross product of the
  // two gives no usable sideways axis, so a substitute is needed.
  const std::vector<Case> cases = {
      {{0, 0, 0}, Up},        {{0, 1e-6f, 0}, Up},  {{0, 1, 0}, Up},       {{0, -1, 0}, Up},    {{0, 5, 0}, Up},
      {{1, 0, 0}, {0, 0, 0}}, {{0, 0, 1}, Forward}, {{0, 0, -1}, Forward}, {{0, 1, 1e-9f}, Up}, {{2, 0, 0}, Right},
  };
  for (const Case& c : cases) {
    const Quaternion q = Math::LookRotation(c.forward, c.up);
    ASSERT_TRUE(IsFiniteUnit(q)) << c.forward.x << " " << c.forward.y << " " << c.forward.z;
    // A direction too short to normalise must leave the view at rest, facing Forward; otherwise
    // the view must still face the given direction, whatever the up vector.
    const Vector3 expected = Math::Normalized(c.forward) == Vector3(0) ? Forward : Math::Normalized(c.forward);
    ExpectNear(Math::Rotate(q, Forward), expected, 1e-4f);
  }
  // Straight up is reached by pitching up from the resting view, so the top of the view faces backwards.
  ExpectNear(Math::Rotate(Math::LookRotation(Up), Up), -Forward, 1e-5f);
  // Straight down is likewise reached by pitching from rest, so the top of the view now faces
  // forwards.
  ExpectNear(Math::Rotate(Math::LookRotation(-Up), Up), Forward, 1e-5f);
}

TEST(MathRotation, FromToRotation) {
  // For opposite vectors the axis of the half turn is not determined, as any axis square to them
  // will do. The check is therefore only where the first vector lands, not which quaternion takes
  // it there.
  const std::vector<std::pair<Vector3, Vector3>> cases = {
      {Forward, Right}, {Up, Vector3(1, 1, 0)}, {Forward, -Forward}, {Up, -Up}, {Right, -Right * 3.0f}, {Right, Right},
  };
  for (const auto& [from, to] : cases) {
    const Quaternion q = Math::FromToRotation(from, to);
    ASSERT_TRUE(IsFiniteUnit(q));
    ExpectNear(Math::Rotate(q, Math::Normalized(from)), Math::Normalized(to), 1e-5f);
  }
  // A zero vector gives no direction to turn from, so there is no turn.
  ExpectSameRotation(Math::FromToRotation(Vector3(0), Up), Math::Identity());
}

TEST(MathRotation, SlerpAndRotateTowards) {
  const Quaternion quarter = Math::Euler({0, 90, 0});
  ExpectSameRotation(Math::Slerp(Math::Identity(), quarter, 0.5f), Math::Euler({0, 45, 0}));
  // Factors past either end are held there, so 3 gives the whole turn and -1 none of it.
  ExpectSameRotation(Math::Slerp(Math::Identity(), quarter, 3), quarter);
  ExpectSameRotation(Math::Slerp(Math::Identity(), quarter, -1), Math::Identity());
  // The other quaternion of the same turn still takes the short way.
  const Quaternion negated(-quarter.w, -quarter.x, -quarter.y, -quarter.z);
  ExpectSameRotation(Math::Slerp(Math::Identity(), negated, 0.5f), Math::Euler({0, 45, 0}));

  EXPECT_NEAR(Math::Angle(Math::Identity(), Math::RotateTowards(Math::Identity(), quarter, 10)), 10, 1e-3f);
  // The allowed 120 degrees exceed the 90 that are left, so the target must come back exactly and
  // without overshoot.
  EXPECT_EQ(Math::RotateTowards(Math::Identity(), quarter, 120), quarter);
  EXPECT_NEAR(Math::Angle(Math::Identity(), quarter), 90, 1e-3f);
  ExpectSameRotation(Math::Inverse(quarter) * quarter, Math::Identity());
}

TEST(MathMatrix, TrsScalesThenRotatesThenTranslates) {
  const Matrix4 m = Math::TRS(Vector3(10, 20, 30), Math::Euler({0, 90, 0}), Vector3(2));
  // The point is scaled to (2, 0, 0), turned to (0, 0, -2) and then moved by (10, 20, 30), which
  // gives (10, 20, 28). Any other order lands elsewhere. The w of 1 is what lets the move take
  // effect.
  const Vector4 point = m * Vector4(1, 0, 0, 1);
  ExpectNear(Vector3(point), Vector3(10, 20, 28));
}

}  // namespace
}  // namespace Engine
