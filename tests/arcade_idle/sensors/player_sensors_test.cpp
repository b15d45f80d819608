// The player's trigger and resource sensors on real physics contacts: zones tagged "Trigger" are told of the
// player's storage as it enters and leaves, and growable resources within reach are listed while they have growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arcade_idle/player/player_sensor_resource.h"
#include "arcade_idle/player/player_sensor_trigger.h"
#include "arcade_idle/trigger/trigger_base.h"
#include "arcade_idle/trigger/trigger_instant_satisfy.h"
#include "tests/arcade_idle/resource/growable_fixture.h"

namespace GrowableTesting {
namespace {

using ArcadeIdle::Player::PlayerSensorResource;
using ArcadeIdle::Player::PlayerSensorTrigger;
using ArcadeIdle::Player::PlayerStorage;
using ArcadeIdle::Trigger::TriggerBase;
using Lines = std::vector<std::string>;

/// Notes "enter NAME" and "exit NAME" with the storage it was handed; it keeps PlayerInTrigger as the base does,
/// unless it is forgetful.
class NotingTrigger : public TriggerBase {
 public:
  static void Describe(Engine::Type<NotingTrigger>& type) { type.Base<TriggerBase>(); }

  std::string name;
  // When set, the base is not told of the entry, so PlayerInTrigger stays false and the sensor
  // enters the zone again on later contacts.
  bool forgetful = false;
  // Points at the fixture's list, shared with the sensor's own lines. It must be set before the
  // first contact, because Note writes through it without a check.
  Lines* lines = nullptr;
  // The storage from the latest enter or exit; null until the player has first been noted.
  const PlayerStorage* handed = nullptr;

  // The base runs first, so PlayerInTrigger is already up to date when the line is written.
  void OnPlayerEnter(PlayerStorage& playerStorage) override {
    if (!forgetful) TriggerBase::OnPlayerEnter(playerStorage);
    Note("enter", playerStorage);
  }
  // The base is told of the exit even when the trigger is forgetful.
  void OnPlayerExit(PlayerStorage& playerStorage) override {
    TriggerBase::OnPlayerExit(playerStorage);
    Note("exit", playerStorage);
  }

 private:
  void Note(const std::string& what, const PlayerStorage& playerStorage) {
    handed = &playerStorage;
    lines->push_back(what + " " + name);
  }
};

// The sensor's events pass the base type, so the cast recovers the name. Another kind of trigger,
// such as the instant one below, reads as "other".
std::string NameOf(const TriggerBase& trigger) {
  const auto* noting = dynamic_cast<const NotingTrigger*>(&trigger);
  return noting != nullptr ? noting->name : "other";
}

/// Counts the hooks that kinds of resource sensor override.
class CountingSensor : public PlayerSensorResource {
 public:
  static void Describe(Engine::Type<CountingSensor>& type) { type.Base<PlayerSensorResource>(); }

  int detected = 0;
  int lost = 0;

 protected:
  // Both overrides only count and do not call the base, so the list of nearby resources has to be
  // kept outside these hooks.
  void ResourceDetected(ArcadeIdle::Resource::ResourceGrowable&) override { ++detected; }
  void ResourceLost() override { ++lost; }
};

class SensorTest : public GrowableTest {
 protected:
  SensorTest() {
    // The test's own component types are registered before any test adds them to an object.
    App().Types().Register<NotingTrigger>("Test.NotingTrigger");
    App().Types().Register<CountingSensor>("Test.CountingSensor");
    GiveBody();
    // Starts the player well outside a zone at the origin, which reaches from -1 to 1, so that
    // entering it is a real change of contact.
    MoveTo({-5, 0, 0});
  }

  /// A box zone of size 2 at the origin, its collider a trigger with the given tag.
  Engine::SceneObject& Zone(const std::string& tag) {
    Engine::SceneObject& zone = level->CreateObject("Zone");
    zone.SetTag(tag);
    auto& box = zone.AddComponent<Engine::BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    return zone;
  }
  // Adds one more noting trigger to the zone. The order of these calls is the component order, and
  // so the order in which the triggers hear the player.
  NotingTrigger& Noting(Engine::SceneObject& zone, const std::string& name, bool forgetful = false) {
    auto& trigger = zone.AddComponent<NotingTrigger>();
    trigger.name = name;
    trigger.forgetful = forgetful;
    trigger.lines = &lines;
    return trigger;
  }
  // Writes the sensor's events into the same list as the triggers' notes, so a test can check how
  // the two interleave. Each call adds another sensor to the player.
  PlayerSensorTrigger& TriggerSensor() {
    auto& sensor = Player().AddComponent<PlayerSensorTrigger>();
    sensor.OnPlayerEnter.Add(Player(),
                             [this](TriggerBase& trigger) { lines.push_back("sensor enter " + NameOf(trigger)); });
    sensor.OnPlayerExit.Add(Player(),
                            [this](TriggerBase& trigger) { lines.push_back("sensor exit " + NameOf(trigger)); });
    return sensor;
  }
  /// Into the zone at the origin for seconds, then out of it, each followed by a few physics steps.
  void Visit(float seconds) {
    MoveTo({0, 0, 0});
    harness.StepSeconds(seconds);
    MoveTo({-5, 0, 0});
    // Gives the physics time to report that the contact has ended before the test reads the lines.
    harness.StepSeconds(0.1f);
  }

  Lines lines;
};

TEST_F(SensorTest, EveryTriggerOfAZoneHearsThePlayerInComponentOrder) {
  Engine::SceneObject& gate = Zone("Trigger");
  NotingTrigger& first = Noting(gate, "first");
  NotingTrigger& second = Noting(gate, "second");
  TriggerSensor();
  harness.Step();
  Visit(0.5f);
  // For each trigger, the trigger itself is told first and the sensor's event follows, before the
  // next trigger has its turn. Leaving runs in the same order as entering, not in reverse.
  EXPECT_EQ(lines, (Lines{"enter first", "sensor enter first", "enter second", "sensor enter second", "exit first",
                          "sensor exit first", "exit second", "sensor exit second"}));
  // Both triggers are handed the player's own storage object, compared here by address.
  EXPECT_EQ(first.handed, storage);
  EXPECT_EQ(second.handed, storage);
  EXPECT_FALSE(first.PlayerInTrigger().Value());
}

TEST_F(SensorTest, AZoneIsEnteredOncePerVisitUnlessItsTriggerForgetsThePlayer) {
  Engine::SceneObject& zone = Zone("Trigger");
  auto& instant = zone.AddComponent<ArcadeIdle::Trigger::TriggerInstantSatisfy>();
  int satisfied = 0;
  instant.onTriggerSatisfied.Add(zone, [&] { ++satisfied; });
  // Shares the zone with the instant trigger, so both see the same contacts and differ only in
  // whether they remember the player.
  Noting(zone, "forgetful", true);
  TriggerSensor();
  harness.Step();

  Visit(1);
  EXPECT_EQ(satisfied, 1);
  // Never marked as entered, the forgetful trigger is entered again and again while the player
  // stays, at least 40 times in this one second, while the instant trigger is satisfied once.
  EXPECT_GE(std::count(lines.begin(), lines.end(), "enter forgetful"), 40);
  Visit(0.2f);
  // The second visit adds exactly one more, so leaving the zone made the instant trigger ready
  // again.
  EXPECT_EQ(satisfied, 2);
}

TEST_F(SensorTest, ZonesOfAnotherTagAreIgnored) {
  // Differs from the zones above only in its tag, so an empty list comes down to the tag and not
  // to a missed contact.
  Noting(Zone("Untagged"), "other");
  TriggerSensor();
  harness.Step();
  Visit(0.5f);
  EXPECT_TRUE(lines.empty());
}

TEST_F(SensorTest, APlantInReachIsListedOnceAndLeavesWhenItsGrowthIsUsedUp) {
  auto& sensor = Player().AddComponent<CountingSensor>();
  ResourceGrowable& plant = Plant("plant", {0, 0, 0});
  harness.Step();
  MoveTo({0, 0, 0});
  harness.StepSeconds(0.5f);
  // Asserted and not merely expected, because the next line indexes the first entry.
  ASSERT_EQ(sensor.ResourcesNearby().size(), 1u);
  EXPECT_EQ(sensor.ResourcesNearby()[0].Get(), &plant);
  // Half a second of contact still counts as one detection.
  EXPECT_EQ(sensor.detected, 1);
  EXPECT_TRUE(harness.Logged("Resource tag found"));
  EXPECT_TRUE(harness.Logged("ResourceBase Found"));

  // Four hits of one use up the plant's growth, with time after each for the sensor to catch up.
  for (int hit = 0; hit < 4; ++hit) {
    plant.Interact(1);
    harness.StepSeconds(0.5f);
  }
  EXPECT_TRUE(sensor.ResourcesNearby().empty());
  EXPECT_GE(sensor.lost, 1);
  // The player still stands at the spent plant, so this shows that continued contact does not list
  // it again.
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(sensor.ResourcesNearby().empty());
}

TEST_F(SensorTest, ADestroyedPlantLeavesTheList) {
  auto& sensor = Player().AddComponent<CountingSensor>();
  ResourceGrowable& plant = Plant("plant", {0, 0, 0});
  harness.Step();
  MoveTo({0, 0, 0});
  harness.StepSeconds(0.2f);
  ASSERT_EQ(sensor.ResourcesNearby().size(), 1u);

  App().Destroy(plant.GetSceneObject());
  // One frame after the destruction is enough to drop the entry. The plant reference must not be
  // used from here on.
  harness.Step();
  EXPECT_TRUE(sensor.ResourcesNearby().empty());
  EXPECT_EQ(sensor.lost, 1);
}

}  // namespace
}  // namespace GrowableTesting
