// Progression zones on real sinks fed by the player's storage: an upgradeable that raises its level and price with
// each payment and keeps both across a restart, and an unlockable that reveals its model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/animation/tween_animation_jump_and_settle.h"
#include "arcade_idle/economy/cost_data.h"
#include "arcade_idle/generic/resource_trigger_entity.h"
#include "arcade_idle/generic/resource_trigger_entity_saver.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "arcade_idle/trigger/triggered_unlockable.h"
#include "arcade_idle/trigger/triggered_upgradeable.h"
#include "arcade_idle/trigger/upgradeable_trigger_entity_saver.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/register_types.h"
#include "engine/scene/records.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Trigger::ResourceTriggerSink;
using ArcadeIdle::Trigger::TriggeredUnlockable;
using ArcadeIdle::Trigger::TriggeredUpgradeable;
using ArcadeIdle::Trigger::TriggerEntity;
using ArcadeIdle::Trigger::UpgradeEntity;

// Drives payments through a real sink and checks how the two zone components respond. Each zone is
// assembled on an inactive object, activated once its references are set and stepped one frame, so
// a test gets a started component. Payments arrive either over time, when the player enters with a
// storage, or at once through ReceiveResource. Saved state is read when a zone is built, so a
// record has to exist before the helper for that zone runs.
class TriggeredZones : public TriggerTesting::ResourceTriggerTest {
 protected:
  // The table begins at level 2 because an upgradeable without a record is at level 1: an entry is
  // the price of reaching its level. Level 10 is the last entry, which the last-level test relies
  // on.
  TriggeredZones() {
    // Level L costs L units of wood.
    content.Put("data/upgrade_costs.json", R"({"type": "CostData", "levelCosts": [{"level": 2, "cost": 2},
      {"level": 3, "cost": 3}, {"level": 4, "cost": 4}, {"level": 5, "cost": 5}, {"level": 6, "cost": 6},
      {"level": 7, "cost": 7}, {"level": 8, "cost": 8}, {"level": 9, "cost": 9}, {"level": 10, "cost": 10}]})");
    // A template with nothing but a name, enough for a test to find the spawned copy in the level.
    content.Put("templates/spark.json", R"({"name": "Spark"})");
    Engine::RegisterGraphicsTypes(App().Types());
  }

  // Repeats the constructor's type registration once the base has restarted. The base call is
  // qualified because the plain name would recurse.
  void RestartLevel() {
    ResourceTriggerTest::RestartLevel();
    Engine::RegisterGraphicsTypes(App().Types());
  }

  /// A wood sink with a collider, a filler view and a visual, on a new inactive object.
  ResourceTriggerSink& Sink(const std::string& name, float required) {
    // Nothing in this helper activates the object, so callers can add components and set fields
    // first and must then call SetActive(true) themselves.
    Engine::SceneObject& object = Inactive(name, {0, 0, 4});
    object.AddComponent<Engine::BoxCollider>().isTrigger = true;
    AddFillerView(object);
    auto& sink = object.AddComponent<ResourceTriggerSink>();
    sink.requiredResource = wood.get();
    sink.requiredAmount = required;
    sink.visual = level->CreateObject("Visual", &object);
    return sink;
  }

  /// An upgradeable on a sink meant for repeated payments, kept under its object's name; started.
  TriggeredUpgradeable& Upgradeable(const std::string& name) {
    // The amount of 0 does not last: the upgradeable sets the price from its cost data, and the
    // sink asks for 2 by the time this helper returns.
    ResourceTriggerSink& sink = Sink(name, 0);
    // The next level is paid on the same sink, so it has to stay after a payment.
    sink.hideAfterSatisfy = false;
    Engine::SceneObject& object = sink.GetSceneObject();
    auto& upgradeable = object.AddComponent<TriggeredUpgradeable>();
    upgradeable.trigger = sink;
    upgradeable.costData = App().GetAssets().Load<ArcadeIdle::Economy::CostData>("data/upgrade_costs");
    upgradeable.upgradeEffect = level->CreateObject("Effect", &object).AddComponent<Engine::ParticleSystem>();
    // Without this the effect could play from its own start, and finding it playing later would
    // say nothing about an upgrade.
    upgradeable.upgradeEffect->playOnStart = false;
    // The name doubles as the save key: two upgradeables in one test need different names, and
    // building the same name after a restart picks up the earlier record.
    object.AddComponent<ArcadeIdle::Trigger::UpgradeableTriggerEntitySaver>().key = name;
    object.SetActive(true);
    harness.Step();
    return upgradeable;
  }

  /// An unlockable whose model stands at (3, 0, 1), paid by a sink of 10 whose progress is kept under "gate".
  TriggeredUnlockable& Unlockable() {
    ResourceTriggerSink& sink = Sink("Gate", 10);
    Engine::SceneObject& object = sink.GetSceneObject();
    object.AddComponent<ArcadeIdle::Generic::ResourceTriggerEntity>();
    object.AddComponent<ArcadeIdle::Generic::ResourceTriggerEntitySaver>().key = "gate";
    auto& unlockable = object.AddComponent<TriggeredUnlockable>();
    unlockable.trigger = sink;
    // Created without the sink's object as parent, so its position and visibility do not follow
    // the sink.
    unlockable.model = level->CreateObject("House");
    unlockable.model->GetTransform().SetPosition({3, 0, 1});
    unlockable.spawnEffectTemplate = App().GetAssets().Load<Engine::Template>("templates/spark");
    // A borrowed pointer: the fixture keeps ownership of the animation through reveal.
    unlockable.tweenAnimation = reveal.get();
    object.SetActive(true);
    harness.Step();
    return unlockable;
  }

  ResourceTriggerSink& SinkOf(TriggeredUpgradeable& upgradeable) { return *upgradeable.trigger; }

  /// Lands the jump after 0.5 seconds.
  std::unique_ptr<ArcadeIdle::Helper::TweenAnimationJumpAndSettle> reveal =
      std::make_unique<ArcadeIdle::Helper::TweenAnimationJumpAndSettle>();
};

TEST_F(TriggeredZones, EachPaymentRaisesTheLevelAndAsksForTheNextPriceUnpaid) {
  Hold(*wood, 5);
  TriggeredUpgradeable& upgradeable = Upgradeable("Forge");
  ResourceTriggerSink& sink = SinkOf(upgradeable);
  std::vector<int> upgrades;
  // Added before the first payment so that no upgrade is missed.
  upgradeable.OnUpgrade.Add([&](int newLevel) { upgrades.push_back(newLevel); });
  EXPECT_EQ(sink.RequiredAmount(), 2) << "the price of level 2";
  EXPECT_EQ(sink.CurrentRequiredAmount(), 2);

  sink.OnPlayerEnter(*storage);
  // The player holds 5 and level 2 costs 2, which leaves 3. That would just cover level 3, so the
  // single recorded upgrade also shows that the sink does not go on collecting within these 3
  // seconds.
  harness.StepSeconds(3);
  EXPECT_EQ(upgrades, std::vector<int>{2});
  EXPECT_EQ(upgradeable.CurrentLevel(), 2);
  EXPECT_EQ(sink.RequiredAmount(), 3);
  EXPECT_EQ(sink.CurrentRequiredAmount(), 3);
  EXPECT_EQ(Held(*wood), 3) << "the sink stops the send once satisfied";
  EXPECT_TRUE(upgradeable.upgradeEffect->IsPlaying());
  harness.ExpectNoErrors();
}

TEST_F(TriggeredZones, AnUpgradeableRestoredAtItsLastLevelHidesItsSink) {
  // Written before the zone is built. Level 10 ends the cost table, so there is no next price to
  // ask for.
  Engine::SaveRecord(App(), "Forge", UpgradeEntity{10});
  TriggeredUpgradeable& upgradeable = Upgradeable("Forge");
  EXPECT_EQ(upgradeable.CurrentLevel(), 10);
  EXPECT_FALSE(SinkOf(upgradeable).GetSceneObject().GetComponent<Engine::BoxCollider>()->Enabled());
  EXPECT_FALSE(SinkOf(upgradeable).visual->ActiveSelf());
  harness.ExpectNoErrors();
}

TEST_F(TriggeredZones, WhatWasPaidTowardALevelSurvivesARestart) {
  SinkOf(Upgradeable("Partly")).ReceiveResource(*wood, 1);
  ResourceTriggerSink& upgraded = SinkOf(Upgradeable("Upgraded"));
  // Exactly the price of level 2, so the level rises inside this call and the sink at once asks
  // for the full 3.
  upgraded.ReceiveResource(*wood, 2);
  EXPECT_EQ(upgraded.CurrentRequiredAmount(), 3);
  harness.StepSeconds(1.5f);

  // References taken before this point are not used after it. Both zones are built anew under the
  // same keys, so their state comes from what was saved.
  RestartLevel();
  struct Case {
    const char* name;
    int level;
    float required;
    float remaining;
  };
  // Partly had 1 of 2 paid, so it is still at level 1 with 1 to go. Upgraded had its 2 paid in
  // full, so it is at level 2 with all 3 of the next price left.
  for (const Case c : {Case{"Partly", 1, 2, 1}, Case{"Upgraded", 2, 3, 3}}) {
    TriggeredUpgradeable& upgradeable = Upgradeable(c.name);
    EXPECT_EQ(upgradeable.CurrentLevel(), c.level) << c.name;
    EXPECT_EQ(SinkOf(upgradeable).RequiredAmount(), c.required) << c.name;
    EXPECT_EQ(SinkOf(upgradeable).CurrentRequiredAmount(), c.remaining) << c.name;
  }
  harness.ExpectNoErrors();
}

TEST_F(TriggeredZones, AFirstPaymentRevealsTheModelAnimatedThenSpawnsTheEffectThere) {
  TriggeredUnlockable& unlockable = Unlockable();
  EXPECT_FALSE(unlockable.model->ActiveSelf());
  unlockable.trigger->ReceiveResource(*wood, 10);
  EXPECT_TRUE(unlockable.model->ActiveSelf());
  // Half way to the landing at 0.5 seconds, so the model is off the ground. The next step brings
  // the total to 0.75 seconds, when the animation is over and the effect exists.
  harness.StepSeconds(0.25f);
  EXPECT_GT(unlockable.model->GetTransform().Position().y, 0.1f) << "jumping";
  EXPECT_EQ(level->Find("Spark"), nullptr) << "not before the animation ends";
  harness.StepSeconds(0.5f);
  Engine::SceneObject* spark = level->Find("Spark");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->GetTransform().Position(), Engine::Vector3(3, 0, 1));
  harness.ExpectNoErrors();
}

TEST_F(TriggeredZones, AnUnlockableRestoredAsPaidShowsItsModelQuietly) {
  // The saved 10 equals the whole amount the sink requires, so the gate counts as paid from its
  // start.
  Engine::SaveRecord(App(), "gate", std::vector<TriggerEntity>{{10}});
  TriggeredUnlockable& unlockable = Unlockable();
  EXPECT_TRUE(unlockable.model->ActiveSelf());
  harness.StepSeconds(0.25f);
  EXPECT_EQ(unlockable.model->GetTransform().Position(), Engine::Vector3(3, 0, 1)) << "no animation";
  // At 1.25 seconds in total, well past the time a paid reveal has spawned its effect, a missing
  // Spark means that none is coming.
  harness.StepSeconds(1);
  EXPECT_EQ(level->Find("Spark"), nullptr);
  harness.ExpectNoErrors();
}

}  // namespace
