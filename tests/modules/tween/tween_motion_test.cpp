/*
 * Checks the paths that tweens take between their ends, and that they settle exactly where they
 * should. Each test sets up a transform, makes tweens on it and compares its values at chosen
 * frames. The first step only starts a tween, so a tween of 0.5 s ends with the 31st step and one
 * of 1 s with the 61st. Positions at the end are mostly compared exactly, while values along the
 * way and angles get a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/application.h"
#include "modules/tween/tweens.h"
#include "tests/support/harness.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tweening::Ease;
using Tweening::RotateMode;
namespace Math = Engine::Math;

TEST(TweenMotion, APunchSwingsAndSettlesExactlyWhereItBegan) {
  struct Case {
    float elasticity;
    bool swingsPastTheStart;
  };
  // Full elasticity lets the punch swing below the starting height of 3; with none it stays on the
  // side it was punched to.
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    Testing::Harness h;
    Engine::SceneObject& model = h.Object("model");
    Engine::Transform& transform = model.GetTransform();
    transform.SetLocalPosition(Vector3(2, 3, 4));
    Tweening::PunchPosition(model, Vector3(0, 1, 0), 0.5f, 4, c.elasticity);
    float highest = 3;
    float lowest = 3;
    h.Step();
    // Covers the frames between the first and the last, 29 of the 30 that the 0.5 s takes. The
    // step after the loop is the one that ends the punch.
    for (int frame = 0; frame < 29; ++frame) {
      h.Step();
      highest = std::max(highest, transform.LocalPosition().y);
      lowest = std::min(lowest, transform.LocalPosition().y);
    }
    EXPECT_GT(highest, 3.5f);
    if (c.swingsPastTheStart) {
      EXPECT_LT(lowest, 2.7f);
    } else {
      EXPECT_GE(lowest, 3.0f);
    }
    h.Step();
    EXPECT_EQ(transform.LocalPosition(), Vector3(2, 3, 4));
  }
}

TEST(TweenMotion, PunchedScaleAndRotationSettleWhereTheyBegan) {
  Testing::Harness h;
  Engine::SceneObject& star = h.Object("star");
  Engine::Transform& transform = star.GetTransform();
  transform.SetLocalScale(Vector3(1.5f));
  const Quaternion tilted = Math::Euler(Vector3(0, 40, 0));
  transform.SetLocalRotation(tilted);
  Tweening::PunchScale(star, Vector3(0.2f), 0.5f, 10, 1);
  Tweening::PunchRotation(star, Vector3(0, 0, 30), 1, 4, 0.5f);
  h.Step();
  // About 0.12 s in, both punches are still under way and clearly away from rest.
  h.Step(7);
  EXPECT_GT(transform.LocalScale().x, 1.6f);
  EXPECT_GT(Math::Angle(transform.LocalRotation(), tilted), 1.0f);
  // Makes 60 frames after the first, the full second of the rotation. The scale punch ended
  // halfway and must have stayed at rest since.
  h.Step(53);
  EXPECT_EQ(transform.LocalScale(), Vector3(1.5f));
  EXPECT_EQ(transform.LocalRotation(), tilted);
}

TEST(TweenMotion, AJumpPeaksAtItsPowerAndLandsOnItsEnd) {
  struct Case {
    int jumps;
    float heightAtHalfTime;
  };
  // At half time a single jump is at its top, 2 high, while two jumps are on the ground between
  // them, at 0.
  for (const Case& c : {Case{1, 2}, Case{2, 0}}) {
    SCOPED_TRACE(c.jumps);
    Testing::Harness h;
    Engine::SceneObject& block = h.Object("block");
    Engine::Transform& transform = block.GetTransform();
    Tweening::JumpLocal(block, Vector3(4, 0, 0), 2, c.jumps, 1).SetEase(Ease::Linear);
    float highest = 0;
    h.Step();
    for (int frame = 1; frame < 60; ++frame) {
      h.Step();
      highest = std::max(highest, transform.LocalPosition().y);
      if (frame == 30) {
        EXPECT_NEAR(transform.LocalPosition().y, c.heightAtHalfTime, 1e-3f);
        EXPECT_NEAR(transform.LocalPosition().x, 2.0f, 1e-3f);
      }
    }
    // The tops fall on whole frames, 30 for one jump and 15 and 45 for two, so sampling once a
    // frame does see the full height.
    EXPECT_NEAR(highest, 2.0f, 1e-3f);
    EXPECT_LE(highest, 2.0f + 1e-5f);
    h.Step();
    EXPECT_EQ(transform.LocalPosition(), Vector3(4, 0, 0));
  }
}

TEST(TweenMotion, RotationModesGoTheShortWayOrTheWholeWay) {
  struct Case {
    RotateMode mode;
    float yawAtHalfTime;
  };
  // From 0 to 270 degrees the short way is 90 degrees back, and half of it is -45, read as 315.
  // The whole way is 270 degrees forward, and half of it is 135.
  for (const Case& c : {Case{RotateMode::Shortest, 315}, Case{RotateMode::Beyond360, 135}}) {
    Testing::Harness h;
    Engine::SceneObject& cover = h.Object("cover");
    Tweening::RotateLocal(cover, Vector3(0, 270, 0), 1, c.mode).SetEase(Ease::Linear);
    h.Step();
    h.Step(30);
    EXPECT_NEAR(cover.GetTransform().LocalEulerAngles().y, c.yawAtHalfTime, 1e-2f);
    h.Step(30);
    // Both ways end in the same orientation. It is compared as an angle between rotations, since
    // the same rotation can be written with different Euler angles.
    EXPECT_LT(Math::Angle(cover.GetTransform().LocalRotation(), Math::Euler(Vector3(0, 270, 0))), 1e-2f);
  }
}

TEST(TweenMotion, BlendableTweensAddUpWhereOthersOverwrite) {
  struct Case {
    bool blendable;
    float endRoll;
    Vector3 endPosition;
  };
  // Blended, the roll adds up to -20 + 40 + 30 = 50 and both moves count. Otherwise the tween made
  // later wins on each value: -20 + 30 = 10, and only the move along y remains.
  for (const Case& c : {Case{true, 50, Vector3(1, 2, 0)}, Case{false, 10, Vector3(0, 2, 0)}}) {
    Testing::Harness h;
    Engine::SceneObject& pendulum = h.Object("pendulum");
    Engine::Transform& transform = pendulum.GetTransform();
    transform.SetLocalRotation(Math::Euler(Vector3(0, 0, -20)));
    Tweening::RotateLocal(pendulum, Vector3(0, 0, 40), 0.5f).SetRelative().SetBlendable(c.blendable);
    Tweening::RotateLocal(pendulum, Vector3(0, 0, 30), 0.5f)
        .SetRelative()
        .SetBlendable(c.blendable)
        .SetEase(Ease::InOutSine);
    Tweening::MoveLocal(pendulum, Vector3(1, 0, 0), 0.5f).SetRelative().SetBlendable(c.blendable);
    // The eases of each pair differ, so the two shares grow unevenly from frame to frame and must
    // still add up to the full sum.
    Tweening::MoveLocal(pendulum, Vector3(0, 2, 0), 0.5f).SetRelative().SetBlendable(c.blendable).SetEase(Ease::InBack);
    h.Step(31);
    EXPECT_NEAR(transform.LocalEulerAngles().z, c.endRoll, 1e-2f);
    EXPECT_NEAR(Math::Distance(transform.LocalPosition(), c.endPosition), 0.0f, 1e-5f);
  }
}

TEST(TweenMotion, TweensOfSeparateAxesRunSideBySide) {
  Testing::Harness h;
  Engine::SceneObject& slider = h.Object("slider");
  slider.GetTransform().SetLocalPosition(Vector3(-2, 0, 7));
  Tweening::MoveLocalX(slider, 2, 1);
  Tweening::MoveLocalY(slider, 5, 0.5f);
  h.Step(31);
  EXPECT_EQ(slider.GetTransform().LocalPosition().y, 5.0f);
  // Halfway through its second, under the default ease, x is near -2 + 4 * 0.75 = 1, while y has
  // already arrived.
  EXPECT_GT(slider.GetTransform().LocalPosition().x, 0.0f);
  h.Step(30);
  // z keeps its 7, as neither tween may write an axis that is not its own.
  EXPECT_EQ(slider.GetTransform().LocalPosition(), Vector3(2, 5, 7));
}

TEST(TweenMotion, WorldTweensLandInWorldSpaceUnderATurnedParent) {
  Testing::Harness h;
  Engine::SceneObject& parent = h.Object("panel");
  // The parent is moved, turned and scaled, so a world value written as a local one would show.
  // Local (0, 5, 0) would land at (10, 10, 0) in the world.
  parent.GetTransform().SetPosition(Vector3(10, 0, 0));
  parent.GetTransform().SetRotation(Math::Euler(Vector3(0, 90, 0)));
  parent.GetTransform().SetLocalScale(Vector3(2));
  Engine::SceneObject& child = h.Object("view", &parent);
  const Quaternion look = Math::LookRotation(Vector3(1, 0, 1));
  Tweening::Move(child, Vector3(0, 5, 0), 0.5f);
  Tweening::Rotate(child, look, 0.5f);
  h.Step(31);
  EXPECT_LT(Math::Distance(child.GetTransform().Position(), Vector3(0, 5, 0)), 1e-4f);
  EXPECT_LT(Math::Angle(child.GetTransform().Rotation(), look), 1e-2f);
}

TEST(TweenMotion, APathPassesThroughItsPointsAndEndsOnTheLast) {
  Testing::Harness h;
  Engine::SceneObject& unit = h.Object("unit");
  const Vector3 middle(1, 2, 0);
  const Vector3 end(2, 0, 3);
  // Linear ease keeps the travel for each frame even. The straight distances are about 2.2 and
  // 3.7, so the 60 frames cover roughly 0.1 each.
  Tweening::MovePath(unit, {middle, end}, 1).SetEase(Ease::Linear);
  float nearest = 1e9f;
  h.Step();
  for (int frame = 1; frame < 60; ++frame) {
    h.Step();
    nearest = std::min(nearest, Math::Distance(unit.GetTransform().Position(), middle));
  }
  EXPECT_LT(nearest, 0.1f);  // within a frame's travel
  h.Step();
  EXPECT_EQ(unit.GetTransform().Position(), end);
}

}  // namespace
