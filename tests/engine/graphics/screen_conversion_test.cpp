// The camera's conversions between world, viewport and screen points, and the letterbox, without a device.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/letterbox.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Pose {
  Vector3 position;
  Vector3 euler;
};

class ScreenConversion : public ::testing::TestWithParam<Pose> {
 protected:
  // Each test runs once per pose, and the parameter is already set when the fixture is
  // constructed. The vertical field of view of 50 degrees is what the 25 in the tests below is
  // half of.
  ScreenConversion() {
    auto& object = harness.Object("camera");
    object.GetTransform().SetPosition(GetParam().position);
    object.GetTransform().SetEulerAngles(GetParam().euler);
    camera = &object.AddComponent<Engine::Camera>();
    camera->fieldOfView = 50;
  }
  Testing::Harness harness;
  Engine::Camera* camera = nullptr;
};

TEST_P(ScreenConversion, WorldPointsRoundTripThroughScreenAndViewport) {
  const Engine::Transform& transform = camera->GetTransform();
  // Points in the camera's own space: straight ahead, off to both sides, far away, and one closer
  // than a unit.
  for (const Vector3& local : {Vector3(0, 0, 5), Vector3(2, -3, 10), Vector3(-4, 6, 30), Vector3(0.5f, 0.5f, 0.4f)}) {
    // Turning and then shifting the local point gives its world place, so its local z is the depth
    // that the screen point must report.
    const Vector3 world = transform.Position() + transform.Rotation() * local;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, local.z, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
    // The ray has no depth to compare, so the check is whether the world point lies on it.
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    const Vector3 along = world - ray.origin;
    // The cross product is zero for parallel vectors and grows with the length of `along`. Scaling
    // the tolerance by that length bounds the angle, equally for near and far points.
    ExpectNear(Engine::Math::Cross(along, ray.direction), Vector3(0), 1e-3f * Engine::Math::Magnitude(along));
  }
}

TEST_P(ScreenConversion, TheScreenCentreLiesAheadAndItsCornersAtTheFieldOfView) {
  const Engine::Transform& transform = camera->GetTransform();
  // The harness's screen is 1080 by 1920, so its middle is (540, 960). The z of 10 is the depth
  // along the forward axis.
  ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), transform.Position() + transform.Forward() * 10.0f);
  // The top edge of the screen is half the field of view above the forward axis.
  const Vector3 top = camera->ViewportToWorldPoint({0.5f, 1, 1}) - transform.Position();
  EXPECT_NEAR(Engine::Math::Angle(top, transform.Forward()), 25, 1e-2f);
  const Vector3 right = camera->ViewportToWorldPoint({1, 0.5f, 1}) - transform.Position();
  // At depth 1 the view reaches tan(25°) = 0.466 upwards. The width follows from the screen's
  // shape: 0.466 * 1080 / 1920 = 0.262 to the right.
  EXPECT_NEAR(Engine::Math::Dot(right, transform.Right()), std::tan(25 * Engine::Math::Deg2Rad) * 1080 / 1920, 1e-3f);
}

// From the plainest pose to one turned about all three axes, so that a wrong order of turning and
// shifting cannot hide.
INSTANTIATE_TEST_SUITE_P(Poses, ScreenConversion,
                         ::testing::Values(Pose{{0, 0, 0}, {0, 0, 0}}, Pose{{3, -20, -14}, {15, 0, 0}},
                                           Pose{{-2, 5, 1}, {30, 120, 10}}));

// The projection divides by the depth, so a negative depth turns the offset from the screen's
// centre around on both axes. The point may therefore still fall inside the screen, and a caller
// has to look at the sign of z to know that it lies behind.
TEST(ScreenConversionBehind, APointBehindTheCameraComesOutMirrored) {
  Testing::Harness harness;
  auto& camera = harness.Object("camera").AddComponent<Engine::Camera>();
  const Vector3 ahead = camera.WorldToScreenPoint({1, 1, 5});
  const Vector3 behind = camera.WorldToScreenPoint({1, 1, -5});
  EXPECT_FLOAT_EQ(behind.z, -5);
  EXPECT_NEAR(behind.x - 540, -(ahead.x - 540), 1e-2f);
  EXPECT_NEAR(behind.y - 960, -(ahead.y - 960), 1e-2f);
}

TEST(ScreenConversionSize, ATestMaySetAnotherScreen) {
  Testing::Harness harness;
  harness.App().GetPointer().SetScreenSize({100, 200});
  auto& camera = harness.Object("camera").AddComponent<Engine::Camera>();
  // A point straight ahead lands at half of the new size, which shows that the camera reads the
  // size set on the pointer.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 7}), {50, 100, 7});
}

// A drawable's size and where the 1080 by 1920 screen must land in it, in the drawable's pixels.
struct Fit {
  glm::ivec2 drawable;
  glm::ivec2 offset;
  glm::ivec2 size;
};

class LetterboxFit : public ::testing::TestWithParam<Fit> {};

TEST_P(LetterboxFit, TheScreenFitsWholeAndCentredAndItsCornersMapBack) {
  const Fit& fit = GetParam();
  // The smaller of the two scales wins. For 1000 by 1000 these are 0.926 and 0.521, so the height
  // is filled, the width is 562.5 rounded to 563, and the 437 pixels left over put the offset at
  // 218.
  const Engine::Letterbox box = Engine::Letterbox::Fit(fit.drawable, {1080, 1920});
  EXPECT_EQ(box.offset, fit.offset);
  EXPECT_EQ(box.size, fit.size);
  // The drawable counts from the top left, the game from the bottom left.
  const Vector2 bottomLeft(box.offset.x, fit.drawable.y - box.offset.y);
  // Higher on the screen means a smaller y in the drawable, so the picture's height is subtracted
  // to get from its bottom edge to its top.
  const Vector2 topRight(box.offset.x + box.size.x, fit.drawable.y - box.offset.y - box.size.y);
  EXPECT_NEAR(box.DrawableToScreen(bottomLeft).x, 0, 1e-3f);
  EXPECT_NEAR(box.DrawableToScreen(bottomLeft).y, 0, 1e-3f);
  EXPECT_NEAR(box.DrawableToScreen(topRight).x, 1080, 1e-3f);
  EXPECT_NEAR(box.DrawableToScreen(topRight).y, 1920, 1e-3f);
  EXPECT_LT(box.DrawableToScreen({0, 0}).x, 1e-3f);  // a bar maps off the screen, or onto its edge
  // Half a pixel of tolerance is needed when the bars cannot be equal: 218 + 563 / 2 is 499.5,
  // against a middle of 500.
  EXPECT_NEAR(box.ScreenToDrawable({540, 960}).x, fit.drawable.x / 2.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Drawables, LetterboxFit,
                         ::testing::Values(Fit{{1080, 1920}, {0, 0}, {1080, 1920}},    // exactly the game's screen
                                           Fit{{1000, 1000}, {218, 0}, {563, 1000}},   // bars left and right
                                           Fit{{540, 1200}, {0, 120}, {540, 960}},     // bars above and below
                                           Fit{{2160, 3840}, {0, 0}, {2160, 3840}}));  // a dense display

}  // namespace
