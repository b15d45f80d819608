// The reveal animations and the endless scale pulse, stepped on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arcade_idle/animation/scale_animation.h"
#include "arcade_idle/animation/scale_loop.h"
#include "arcade_idle/animation/tween_animation_jump_and_settle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;

// Compares each axis by itself, so that a failure shows which one is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ScaleAnimationTest, GrowsFromNothingToScaleOneWhateverTheModelsScale) {
  Testing::Harness harness;
  Engine::SceneObject& model = harness.Object("Model");
  // A starting scale of 3 tells growing to 1 apart from growing back to the model's own scale.
  model.GetTransform().SetLocalScale({3, 3, 3});
  ArcadeIdle::Helper::ScaleAnimation animation;
  int ended = 0;
  animation.DoAnimate(model, [&] { ++ended; });
  // The scale is already zero before any frame runs, so the model is not seen at full size first.
  EXPECT_EQ(model.GetTransform().LocalScale(), Vector3(0, 0, 0));
  harness.StepSeconds(0.45f);
  // The end falls between 0.45 and 0.55 seconds, and the callback comes with it.
  EXPECT_EQ(ended, 0);
  EXPECT_LT(model.GetTransform().LocalScale().x, 1);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(ended, 1);
  ExpectNear(model.GetTransform().LocalScale(), {1, 1, 1});
}

TEST(TweenAnimationJumpAndSettleTest, LandsWhereItStoodAtHalfTheDurationAndSettlesByTheEnd) {
  Testing::Harness harness;
  Engine::SceneObject& model = harness.Object("Model");
  model.GetTransform().SetLocalPosition({1, 2, 3});
  ArcadeIdle::Helper::TweenAnimationJumpAndSettle animation;
  animation.duration = 1;
  animation.jumpPower = 2;
  int ended = 0;
  animation.DoAnimate(model, [&] { ++ended; });
  harness.StepSeconds(0.25f);
  // The jump starts from a height of 2 with a power of 2, so above 3 means more than half of that
  // power is gained.
  EXPECT_GT(model.GetTransform().LocalPosition().y, 3) << "half-way up the jump";
  float wobble = 0;
  // Twelve frames are 0.2 seconds, so this watches from 0.25 to 0.45, still before the landing at
  // 0.5. The largest turn is kept because a wobble passes through zero.
  for (int frame = 0; frame < 12; ++frame) {
    harness.Step();
    wobble = std::max(wobble, std::abs(model.GetTransform().LocalRotation().z));
  }
  EXPECT_GT(wobble, 0.01f);
  EXPECT_EQ(ended, 0);
  // At 0.55 seconds the callback has come although the duration is 1: it marks the landing, not
  // the end of the settling.
  harness.StepSeconds(0.1f);
  EXPECT_EQ(ended, 1);
  ExpectNear(model.GetTransform().LocalPosition(), {1, 2, 3});
  harness.StepSeconds(0.5f);
  EXPECT_EQ(ended, 1);
  const Engine::Quaternion settled = model.GetTransform().LocalRotation();
  // A w of 1 or -1 means no rotation, so either sign counts as settled.
  EXPECT_NEAR(std::abs(settled.w), 1, 1e-4f);
}

TEST(ScaleLoopTest, PulsesToItsScaleAndBackForEver) {
  Testing::Harness harness;
  Engine::SceneObject& object = harness.Object("Pulse");
  auto& loop = object.AddComponent<ArcadeIdle::Helper::ScaleLoop>();
  loop.toScale = {2, 3, 4};
  loop.duration = 0.5f;
  harness.Step();  // starts
  const Engine::Transform& transform = object.GetTransform();
  for (int pulse = 0; pulse < 3; ++pulse) {
    // Each half-second should end near a turning point of the pulse. The wide tolerance allows for
    // a frame of difference, and three rounds show that the pulse repeats instead of stopping
    // after the first.
    harness.StepSeconds(0.5f);
    ExpectNear(transform.LocalScale(), {2, 3, 4}, 0.1f);
    harness.StepSeconds(0.5f);
    ExpectNear(transform.LocalScale(), {1, 1, 1}, 0.1f);
  }
}

}  // namespace
