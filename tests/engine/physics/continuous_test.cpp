// Continuous detection: whatever moves fast, by the simulation or by its transform, still meets a thin platform or
// a thin trigger on its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using Engine::Vector3;
using Strings = std::vector<std::string>;

enum class Mover { DynamicBody, KinematicBody, ColliderWithoutBody };

struct FastCase {
  Mover mover;
  float speed;  ///< Units per second, straight down.
};

class FastBulletTest : public PhysicsTesting::PhysicsTest, public ::testing::WithParamInterface<FastCase> {};

bool Heard(const Strings& journal, const std::string& line) {
  return std::find(journal.begin(), journal.end(), line) != journal.end();
}

TEST_P(FastBulletTest, MeetsAThinPlatform) {
  const auto [mover, speed] = GetParam();
  Strings platform;
  Strings bullet;
  Listen(Box("platform", Vector3(0), Vector3(4, 0.05f, 4)).GetSceneObject(), platform);
  auto& ball = Sphere("bullet", Vector3(0.3f, 5.37f, 0), 0.1f);  // never at the platform when a step looks
  Listen(ball.GetSceneObject(), bullet);
  if (mover != Mover::ColliderWithoutBody) {
    auto& body = Body(ball.GetSceneObject(), mover == Mover::KinematicBody);
    if (mover == Mover::DynamicBody) body.SetVelocity(Vector3(0, -speed, 0));
  }
  for (int frame = 0; frame < 30; ++frame) {
    if (mover != Mover::DynamicBody) ball.GetTransform().Translate(Vector3(0, -speed / 60, 0), true);
    harness.Step();
  }
  EXPECT_TRUE(Heard(platform, "CollisionEnter bullet"));
  EXPECT_TRUE(Heard(bullet, "CollisionEnter platform"));
  // What the simulation moves stops on the platform; what its transform carries goes on, but was seen.
  if (mover == Mover::DynamicBody) {
    EXPECT_GT(ball.GetTransform().Position().y, 0.025f);
  }
}

INSTANTIATE_TEST_SUITE_P(Movers, FastBulletTest,
                         ::testing::Values(FastCase{Mover::DynamicBody, 60}, FastCase{Mover::DynamicBody, 100},
                                           FastCase{Mover::KinematicBody, 60}, FastCase{Mover::KinematicBody, 100},
                                           FastCase{Mover::ColliderWithoutBody, 60},
                                           FastCase{Mover::ColliderWithoutBody, 100}));

using GateTest = PhysicsTesting::PhysicsTest;

TEST_F(GateTest, AFallAtAHundredUnitsASecondThroughAThinTriggerIsSeen) {
  Strings gate;
  Listen(Box("gate", Vector3(0), Vector3(4, 0.05f, 4), true).GetSceneObject(), gate);
  auto& player = Place("player", Vector3(0, 6, 0));
  auto& capsule = player.AddComponent<Engine::CapsuleCollider>();
  capsule.radius = 0.3f;
  capsule.height = 1.2f;
  Body(player, true);
  for (int frame = 0; frame < 12; ++frame) {
    player.GetTransform().Translate(Vector3(0, -100.0f / 60, 0), true);
    harness.Step();
  }
  ASSERT_LT(player.GetTransform().Position().y, -10);
  EXPECT_EQ(gate, (Strings{"TriggerEnter player", "TriggerExit player"}));
}

}  // namespace
