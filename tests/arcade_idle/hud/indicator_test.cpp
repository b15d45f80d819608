// The HUD pointer over a target on screen and pinned to the border, turned from the player, for one off screen.
#include "arcade_idle/hud/indicator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arcade_idle/hud/player_hud.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::HUD::Indicator;
using ArcadeIdle::HUD::PlayerHud;
using Engine::Vector3;

/// A camera at the origin looking along +Z, the player 10 in front of it (the middle of the screen), and the
/// pointer on a screen-space canvas.
class IndicatorTest : public ::testing::Test {
 protected:
  IndicatorTest() {
    Engine::SceneObject& cameraObject = harness.Object("Camera");
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<Engine::Camera>();
    harness.Object("Player").GetTransform().SetPosition({0, 0, 10});
    harness.Scene().Find("Player")->AddComponent<PlayerHud>();
    Engine::SceneObject& canvas = harness.Object("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& pointer = harness.Object("Pointer", &canvas);
    // Inactive while the image and both sprites are assigned, so the indicator starts with its
    // references complete.
    pointer.SetActive(false);
    pointer.AddComponent<Engine::RectTransform>();
    image = &pointer.AddComponent<Engine::UiImage>();
    indicator = &pointer.AddComponent<Indicator>();
    indicator->pointerImg = image;
    indicator->onScreenSprite = onSprite.get();
    indicator->offScreenSprite = offSprite.get();
    pointer.SetActive(true);
    harness.Step();
  }

  Engine::Transform& Pointer() { return indicator->GetTransform(); }
  /// A world point 10 in front of the camera at this screen point.
  Vector3 AtScreen(float x, float y) { return camera->ScreenToWorldPoint({x, y, 10}); }
  // Shows the pointer before stepping, because a hidden one is not moved; the step then lets it
  // place itself for the new target.
  void Point(const Vector3& target) {
    indicator->SetTarget(target);
    indicator->Show();
    harness.Step();
  }

  Testing::Harness harness;
  std::unique_ptr<Engine::Texture> onSprite = std::make_unique<Engine::Texture>();
  std::unique_ptr<Engine::Texture> offSprite = std::make_unique<Engine::Texture>();
  Engine::Camera* camera = nullptr;
  Engine::UiImage* image = nullptr;
  Indicator* indicator = nullptr;
};

TEST_F(IndicatorTest, HiddenOnStartComputesNothingUntilShown) {
  EXPECT_FALSE(image->Enabled());
  EXPECT_EQ(&indicator->FromTransform(), &harness.Scene().Find("Player")->GetTransform());
  // A position the target would never produce, so any computing done while hidden would show as a
  // move.
  Pointer().SetPosition({7, 8, 0});
  indicator->SetTarget(AtScreen(300, 400));
  harness.Step(3);
  EXPECT_EQ(Pointer().Position(), Vector3(7, 8, 0));
  // No sprite has been chosen either, which a single update would have done.
  EXPECT_EQ(image->sprite.Get(), nullptr);

  indicator->Show();
  harness.Step();
  EXPECT_TRUE(image->Enabled());
  EXPECT_NEAR(Pointer().Position().x, 300, 0.05f);
  EXPECT_NEAR(Pointer().Position().y, 400, 0.05f);

  indicator->Hide();
  EXPECT_FALSE(image->Enabled());
}

TEST_F(IndicatorTest, OnScreenTargetHasThePointerOverItUnturned) {
  // Starts turned, as after an off-screen target, so an angle of 0 afterwards means it was reset
  // and not merely left alone.
  Pointer().SetLocalEulerAngles({0, 0, 45});
  Point(AtScreen(200, 1500));
  EXPECT_NEAR(Pointer().Position().x, 200, 0.05f);
  EXPECT_NEAR(Pointer().Position().y, 1500, 0.05f);
  EXPECT_NEAR(Pointer().EulerAngles().z, 0, 1e-3f);
  EXPECT_EQ(image->sprite.Get(), onSprite.get());
}

struct OffScreenCase {
  const char* name;
  float targetX, targetY;  ///< Screen point of the target.
  float pinnedX, pinnedY;  ///< Where the pointer is pinned.
  float degrees;           ///< Its turn about Z, in [0, 360).
};

class IndicatorOffScreenTest : public IndicatorTest, public ::testing::WithParamInterface<OffScreenCase> {};

TEST_P(IndicatorOffScreenTest, PinsToTheBorderTurnedFromThePlayer) {
  const OffScreenCase& c = GetParam();
  // The screen is 1080 by 1920 with the player at its middle, (540, 960). Each axis is held 50
  // inside the border on its own: x 3000 becomes 1030 and y 5000 becomes 1870, while a coordinate
  // within those limits is kept, such as the 1200 of the "Left" case.
  Point(AtScreen(c.targetX, c.targetY));
  EXPECT_NEAR(Pointer().Position().x, c.pinnedX, 0.05f);
  EXPECT_NEAR(Pointer().Position().y, c.pinnedY, 0.05f);
  const float turn = Pointer().LocalEulerAngles().z;
  // Compares around the circle, so a turn of 359.99 counts as close to 0. The expected angle runs
  // from the player to the target: for "BelowLeft" that is (-960, -960), or 225 degrees, and for
  // "Left" (-550, 240), or 156.43.
  EXPECT_NEAR(std::remainder(turn - c.degrees, 360.0f), 0, 0.05f) << turn;
  EXPECT_EQ(image->sprite.Get(), offSprite.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, IndicatorOffScreenTest,
                         ::testing::Values(OffScreenCase{"Right", 3000, 960, 1030, 960, 0},
                                           OffScreenCase{"Above", 540, 5000, 540, 1870, 90},
                                           OffScreenCase{"BelowLeft", -420, 0, 50, 50, 225},
                                           OffScreenCase{"Left", -10, 1200, 50, 1200, 156.43f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndicatorTest, TargetOnTheLeftEdgeCountsAsOffScreen) {
  // The projection rounds: step the target by the least amounts until its screen x is 0.
  Vector3 target = AtScreen(0, 960);
  // nextafter moves x to the neighbouring float, the finest step there is. The limit of 1000 ends
  // the loop if the projection never comes down to 0.
  for (int i = 0; i < 1000 && camera->WorldToScreenPoint(target).x > 0; ++i) {
    target.x = std::nextafter(target.x, -1e9f);
  }
  // Must be exactly 0: a target below 0 would be plainly off screen and say nothing about the edge
  // itself.
  ASSERT_EQ(camera->WorldToScreenPoint(target).x, 0.0f);
  Point(target);
  EXPECT_NEAR(Pointer().Position().x, 50, 0.05f);
  EXPECT_EQ(image->sprite.Get(), offSprite.get());
}

TEST_F(IndicatorTest, OnAWorldSpaceCanvasTheScreenPointMeetsTheCanvasPlane) {
  Engine::SceneObject& canvas = *harness.Scene().Find("Canvas");
  canvas.GetComponent<Engine::Canvas>()->renderMode = Engine::CanvasMode::WorldSpace;
  // Twice as far from the camera as the player and the targets, so using the wrong depth would
  // give a point half as far out.
  canvas.GetTransform().SetPosition({0, 0, 20});
  // The expected point is where the ray through the screen's top right corner crosses the canvas,
  // at depth 20.
  const Vector3 corner = camera->ScreenToWorldPoint({1080, 1920, 20});
  const Engine::Vector2 point = indicator->ScreenToCanvasPoint({1080, 1920});
  EXPECT_NEAR(point.x, corner.x, 1e-3f);
  EXPECT_NEAR(point.y, corner.y, 1e-3f);
  // Makes sure the corner lies well away from the centre, so that a point stuck near 0 could not
  // pass.
  EXPECT_GT(point.x, 5);

  // The middle of the screen lies on the camera's axis and meets the canvas at its origin. The
  // pointer is now placed in world units, so it goes to (0, 0) and not to (540, 960).
  Point(AtScreen(540, 960));
  EXPECT_NEAR(Pointer().Position().x, 0, 1e-3f);
  EXPECT_NEAR(Pointer().Position().y, 0, 1e-3f);
}

}  // namespace
