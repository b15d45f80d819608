// A follower trails its target on the ground plane: it rests when close, steps at its speed (at most 0.2 a frame on
// each axis) when near, and jumps onto the target when far.
#include "arcade_idle/helper/follow_xz.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arcade_idle/register_types.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Helper::FollowXZ;
using Engine::Vector3;

TEST(FollowXZ, RestsStepsOrJumpsByHowFarTheTargetIs) {
  struct Case {
    Vector3 target;
    float speed;
    Vector3 after;  ///< One step of 1/60 s from the origin, at height 0.7.
  };
  constexpr float dt = 1.0f / 60;
  const float length = std::sqrt(0.5f);
  const Case cases[] = {
      {{0.3f, 0.5f, 0.4f}, 6, {0.3f / length * 6 * dt, 0.7f, 0.4f / length * 6 * dt}},  // d2 0.5: speed x dt
      {{0.54f, 0, 0.72f}, 60, {0.2f, 0.7f, 0.2f}},  // d2 0.81: both axes clamped at 0.2
      {{0.9f, 1, 1.2f}, 6, {0.9f, 1, 1.2f}},        // d2 3.25: jumps, height too
      {{0.2f, 0, 0}, 6, {0, 0, 0}},                 // d2 0.04: rests
  };
  for (const auto& [target, speed, after] : cases) {
    Testing::Harness harness;
    ArcadeIdle::RegisterTypes(harness.App().Types());
    auto& targetObject = harness.Object("Target");
    targetObject.GetTransform().SetPosition(target);
    auto& follower = harness.Object("Follower").AddComponent<FollowXZ>();
    follower.Init(speed, targetObject, 0, 0.7f);
    follower.UpdatePosition(dt);
    const Vector3 position = follower.GetTransform().Position();
    EXPECT_NEAR(position.x, after.x, 1e-5) << target.x;
    EXPECT_NEAR(position.y, after.y, 1e-5) << target.x;
    EXPECT_NEAR(position.z, after.z, 1e-5) << target.x;
    EXPECT_TRUE(harness.Logged("sqrDist "));
  }
}

TEST(FollowXZ, StepsEveryFrame) {
  Testing::Harness harness;
  ArcadeIdle::RegisterTypes(harness.App().Types());
  auto& target = harness.Object("Target");
  target.GetTransform().SetPosition({0, 0, 0.5f});
  auto& follower = harness.Object("Follower").AddComponent<FollowXZ>();
  follower.Init(3, target, 0, 0);
  harness.StepSeconds(0.5f);
  EXPECT_GT(follower.GetTransform().Position().z, 0.25f);
  EXPECT_TRUE(harness.Logged("sqrDist 0.25"));
}

TEST(FollowXZ, AFollowerFurtherAlongTheTrailIsFasterAndAStoppedOneStays) {
  Testing::Harness harness;
  ArcadeIdle::RegisterTypes(harness.App().Types());
  auto& target = harness.Object("Target");
  target.GetTransform().SetPosition({0.5f, 0, 0});
  auto& second = harness.Object("Second").AddComponent<FollowXZ>();
  second.Init(1, target, 2, 0);  // 1 + 0.05 x 2 units a second
  auto& stopped = harness.Object("Stopped").AddComponent<FollowXZ>();
  stopped.Init(1, target, 0, 0);
  stopped.Stop();
  second.UpdatePosition(1);
  stopped.UpdatePosition(1);
  EXPECT_NEAR(second.GetTransform().Position().x, 0.2f, 1e-6) << "1.1 in a second, clamped to 0.2";
  second.GetTransform().SetPosition({0, 0, 0});
  second.UpdatePosition(0.1f);
  EXPECT_NEAR(second.GetTransform().Position().x, 0.11f, 1e-6);
  EXPECT_EQ(stopped.GetTransform().Position(), Vector3(0, 0, 0));
}

}  // namespace
