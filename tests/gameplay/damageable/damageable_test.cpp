// Health and the two death reactions, on real objects of a real Application.
#include "gameplay/damageable/damageable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "gameplay/damageable/destroy_on_die.h"
#include "gameplay/damageable/ragdoll_on_die.h"
#include "gameplay/register_types.h"
#include "shell/register_types.h"
#include "tests/support/harness.h"

namespace {

using Skarvel::Damageable::Damageable;

// Checks how health turns hits into events and how two reactions answer death. Objects are built
// inactive, given their health, listeners and references, and only then activated, so that
// components wake fully set up. The listeners added by Add write fills and deaths into heard,
// whose order the tests compare. TakeDamage raises its events within the call, whereas the
// destruction of an object shows only after a frame is stepped.
class DamageableTest : public ::testing::Test {
 protected:
  DamageableTest() {
    Engine::RegisterPhysicsTypes(harness.App().Types());
    Engine::RegisterAnimationTypes(harness.App().Types());
    Ostwick::RegisterTypes(harness.App().Types());
    Skarvel::RegisterTypes(harness.App().Types());
  }
  /// A damageable of health on an inactive object, whose events are written down in order.
  Damageable& Add(Engine::SceneObject& inactive, float health) {
    auto& damageable = inactive.AddComponent<Damageable>();
    damageable.health = health;
    // to_string writes six decimals, so the expected texts must be built by the same call or
    // spelled the same way, as in "fill 0.000000".
    damageable.OnHealthModify.Add([this](float fill) { heard.emplace_back("fill " + std::to_string(fill)); });
    damageable.OnDie.Add([this] { heard.emplace_back("die"); });
    return damageable;
  }
  Engine::SceneObject& Inactive(const std::string& name, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = harness.Object(name, parent);
    object.SetActive(false);
    return object;
  }

  Testing::Harness harness;
  std::vector<std::string> heard;
};

TEST_F(DamageableTest, HitsReportTheFillThenDeathOnceAndNothingAfter) {
  struct Case {
    float health;
    std::vector<float> hits;
    std::vector<std::string> heard;
  };
  // The fill is remaining health over starting health and is not clamped. From 3, a hit of 9999
  // leaves -9996, a fill of -3332. Hits of 1, -2 and 4 leave 2, 4 and 0: the negative hit heals
  // past full, to 4/3. In the first case the second hit comes after death and adds nothing.
  const Case cases[] = {
      {1, {1, 1}, {"fill " + std::to_string(0.0f), "die"}},
      {3, {9999}, {"fill " + std::to_string(-9996.0f / 3), "die"}},
      {3, {1, -2, 4}, {"fill " + std::to_string(2.0f / 3), "fill " + std::to_string(4.0f / 3), "fill 0.000000", "die"}},
      {2, {0.5f}, {"fill " + std::to_string(0.75f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    // heard is shared by the whole fixture, so the events of the previous case must go first.
    heard.clear();
    Engine::SceneObject& object = Inactive("target");
    Damageable& damageable = Add(object, c.health);
    object.SetActive(true);
    EXPECT_EQ(damageable.HealthFill(), 1);
    for (float hit : c.hits) damageable.TakeDamage(hit);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(DamageableTest, DestroyOnDieRemovesItsObjectAtDeathOnlyWhileEnabled) {
  Engine::SceneObject& drone = Inactive("drone");
  Damageable& damageable = Add(drone, 1);
  auto& reaction = drone.AddComponent<Skarvel::Damageable::DestroyOnDie>();
  reaction.damageable = &damageable;
  drone.SetActive(true);
  // Switching off, on and off again must leave no subscription behind; a leftover one would raise
  // the count below to 2 and destroy the object while the reaction is disabled.
  reaction.SetEnabled(false);
  reaction.SetEnabled(true);
  reaction.SetEnabled(false);
  damageable.TakeDamage(0.5f);
  EXPECT_EQ(damageable.OnDie.Count(), 1) << "only the test listens while the reaction is disabled";

  // The earlier hit left 0.5 of 1 health, so the next hit is the one that kills, now with the
  // reaction listening.
  reaction.SetEnabled(true);
  Engine::Ref<Engine::SceneObject> held(drone);
  damageable.TakeDamage(1);
  EXPECT_TRUE(held) << "destruction waits for the end of the frame";
  harness.Step();
  EXPECT_FALSE(held);
}

TEST_F(DamageableTest, RagdollOnDieSwitchesTheBodyToRagdollAtDeath) {
  Engine::SceneObject& root = Inactive("character");
  auto& ownCollider = root.AddComponent<Engine::CapsuleCollider>();
  auto& animator = root.AddComponent<Engine::Animator>();
  auto& ragdoll = root.AddComponent<Ostwick::PlayerRagdoll>();
  ragdoll.animator = &animator;
  // As a child of the inactive root the bone does not wake either, so its trigger and kinematic
  // flags are set before physics sees it.
  Engine::SceneObject& bone = harness.Object("bone", &root);
  auto& boneCollider = bone.AddComponent<Engine::SphereCollider>();
  boneCollider.isTrigger = true;
  auto& boneBody = bone.AddComponent<Engine::Rigidbody>();
  boneBody.isKinematic = true;
  // The root's own capsule is not listed here, yet it is switched off at death, while the listed
  // bone collider turns from trigger to solid.
  ragdoll.colliders = {Engine::Ref<Engine::Collider>(boneCollider)};
  ragdoll.rigidbodies = {Engine::Ref<Engine::Rigidbody>(boneBody)};
  Damageable& damageable = Add(root, 2);
  auto& reaction = root.AddComponent<Skarvel::Damageable::RagdollOnDie>();
  reaction.damageable = &damageable;
  reaction.ragdoll = &ragdoll;
  root.SetActive(true);
  harness.Step();

  // Leaves 1 of 2 health: a hit that does not kill must not start the ragdoll.
  damageable.TakeDamage(1);
  EXPECT_TRUE(ownCollider.Enabled()) << "alive";
  damageable.TakeDamage(1);
  EXPECT_FALSE(ownCollider.Enabled());
  EXPECT_FALSE(boneCollider.isTrigger);
  EXPECT_FALSE(boneBody.isKinematic);
  EXPECT_FALSE(animator.Enabled());
  harness.ExpectNoErrors();
}

}  // namespace
