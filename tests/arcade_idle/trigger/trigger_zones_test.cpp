// The simple trigger zones: satisfied on entry, after a stay, by opening the shop, and the pickup that gives one
// unit; entered as the player's sensor enters them (again on each step while a zone does not hold the player).
#include <gtest/gtest.h>

#include "arcade_idle/player/player_sensor_trigger.h"
#include "arcade_idle/trigger/collect_resource_trigger.h"
#include "arcade_idle/trigger/shop_open_trigger.h"
#include "arcade_idle/trigger/trigger_base_delayed.h"
#include "arcade_idle/trigger/trigger_instant_satisfy.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "modules/views/view.h"
#include "tests/arcade_idle/player/storage_fixture.h"

namespace StorageTesting {
namespace {

using ArcadeIdle::Trigger::TriggerBase;
using ArcadeIdle::Trigger::TriggerBaseDelayed;

// Keeps a player inside a zone frame by frame and notes when the zone reports itself satisfied.
// MakeZone connects each zone to the one satisfied counter, and Stay compares that counter before
// and after, so it can be called repeatedly within a test to continue or restart a stay. Leaving
// is always an explicit OnPlayerExit, since Stay returns with the player still inside. The pickup
// test alone uses a real sensor with colliders, because there the collider's state decides whether
// the player is noticed.
class TriggerZoneTest : public StorageTest {
 protected:
  /// Frames with the player inside, entered as the sensor does on each step; returns the frames it took until the
  /// zone was satisfied (0 when it was not).
  int Stay(TriggerBase& zone, int frames) {
    int satisfiedAt = 0;
    const int before = satisfied;
    for (int i = 1; i <= frames; ++i) {
      // Entering comes before the step, so frame 1 is already spent inside. A zone that holds the
      // player is not entered again, even after it has fired.
      if (!zone.PlayerInTrigger().Value()) zone.OnPlayerEnter(Player());
      harness.Step();
      // Only the first satisfaction is recorded, counted from the start of this call; a caller
      // that continues a stay adds the earlier frames itself.
      if (satisfiedAt == 0 && satisfied > before) satisfiedAt = i;
    }
    return satisfiedAt;
  }
  template <typename Zone>
  Zone& MakeZone() {
    auto& zone = level->CreateObject("Zone").AddComponent<Zone>();
    zone.onTriggerSatisfied.Add([this] { ++satisfied; });
    return zone;
  }
  TriggerBaseDelayed& Delayed(bool withPanel) {
    auto& zone = MakeZone<TriggerBaseDelayed>();
    zone.filler = level->CreateObject("Filler", &zone.GetSceneObject()).AddComponent<Engine::UiImage>();
    // The panel is optional and sits on the filler's own object; both are assigned before the step
    // below, in which the zone starts.
    if (withPanel) zone.fillPanel = zone.filler->GetSceneObject().AddComponent<Engine::CanvasGroup>();
    harness.Step();
    return zone;
  }

  int satisfied = 0;
};

TEST_F(TriggerZoneTest, AnInstantZoneIsSatisfiedOncePerEntry) {
  auto& zone = MakeZone<ArcadeIdle::Trigger::TriggerInstantSatisfy>();
  harness.Step();
  // Satisfied on frame 1; the other 29 frames add nothing because the zone still holds the player.
  EXPECT_EQ(Stay(zone, 30), 1);
  EXPECT_EQ(satisfied, 1);
  EXPECT_TRUE(zone.PlayerInTrigger().Value());
  zone.OnPlayerExit(Player());
  EXPECT_FALSE(zone.PlayerInTrigger().Value());
  Stay(zone, 5);
  EXPECT_EQ(satisfied, 2);
}

TEST_F(TriggerZoneTest, ADelayedZoneFiresOnTheFrameAfterItsCountReachesTheDelayAndNotAgainUntilReentered) {
  for (const bool withPanel : {true, false}) {
    SCOPED_TRACE(withPanel);
    satisfied = 0;
    TriggerBaseDelayed& zone = Delayed(withPanel);
    if (withPanel) {
      EXPECT_EQ(zone.fillPanel->alpha, 0);
    }

    EXPECT_EQ(Stay(zone, 30), 0);
    // 30 of 60 frames fill half; the tolerance leaves room for about one frame (1/60).
    EXPECT_NEAR(zone.filler->fillAmount, 0.5f, 0.02f);
    if (withPanel) {
      EXPECT_EQ(zone.fillPanel->alpha, 1);
    }
    // The stay goes on from the 30 frames above, so firing on frame 61 or 62 overall means 31 or
    // 32 here. A zone that never fired would return 0 and fail the lower bound.
    const int at = Stay(zone, 150);
    EXPECT_GE(at + 30, 61);
    EXPECT_LE(at + 30, 62) << "one second is 60 frames; it fires on the next";
    EXPECT_EQ(satisfied, 1) << "staying on fires nothing more";
    if (withPanel) {
      EXPECT_EQ(zone.fillPanel->alpha, 0);
    }

    zone.OnPlayerExit(Player());
    const int again = Stay(zone, 90);
    EXPECT_GE(again, 61) << "the count starts from 0 again";
    EXPECT_EQ(satisfied, 2);
    // The next pass makes another zone on the same counter, so this one is left without the
    // player.
    zone.OnPlayerExit(Player());
  }
}

TEST_F(TriggerZoneTest, LeavingADelayedZoneBeforeTheEndCancelsTheCount) {
  TriggerBaseDelayed& zone = Delayed(true);
  EXPECT_EQ(Stay(zone, 54), 0);  // 0.9 seconds
  zone.OnPlayerExit(Player());
  EXPECT_EQ(zone.fillPanel->alpha, 0);
  harness.Step(60);
  EXPECT_EQ(satisfied, 0);
  // Had the 54 frames been kept, about 7 more would do; needing at least 61 shows that leaving
  // cleared them.
  EXPECT_GE(Stay(zone, 90), 61);
}

TEST_F(TriggerZoneTest, ANewDelayHoldsForTheRunningCount) {
  TriggerBaseDelayed& zone = Delayed(false);
  EXPECT_EQ(Stay(zone, 15), 0);
  zone.SetDelay(0.5f);
  const int at = Stay(zone, 60);
  // Half a second is 30 frames, so the zone fires on frame 31 or 32 overall. The 15 frames spent
  // before the change still count; starting over would take the sum to at least 46.
  EXPECT_GE(15 + at, 31);
  EXPECT_LE(15 + at, 32);
}

TEST_F(TriggerZoneTest, TheShopOpensAfterTheStayAndClosesOnEveryExit) {
  Engine::SceneObject& screen = level->CreateObject("Shop");
  auto& view = screen.AddComponent<Views::View>();
  view.startVisible = false;
  auto& zone = MakeZone<ArcadeIdle::Trigger::ShopOpenTrigger>();
  zone.filler = screen.AddComponent<Engine::UiImage>();
  zone.shopView = view;
  harness.Step();

  EXPECT_GT(Stay(zone, 70), 0);
  // The view may still be on its way in or already fully shown when the stay ends, so either state
  // is accepted.
  EXPECT_TRUE(view.IsShowing() || view.IsVisible());
  zone.OnPlayerExit(Player());
  EXPECT_TRUE(view.IsHiding());
  harness.StepSeconds(2);
  EXPECT_TRUE(view.IsHidden());

  // Shown without the zone's help, and 20 frames are too few to complete the count, so only the
  // exit can be what hides it.
  view.ShowInstantly();
  Stay(zone, 20);
  zone.OnPlayerExit(Player());
  EXPECT_TRUE(view.IsHiding()) << "hidden also when the count had not completed";
  EXPECT_EQ(satisfied, 1);
  harness.ExpectNoErrors();
}

TEST_F(TriggerZoneTest, APickupIsCollectedOnceActivatedAndGivesExactlyOneUnit) {
  Engine::SceneObject& player = level->CreateObject("Player");
  auto& body = player.AddComponent<Engine::SphereCollider>();
  body.isTrigger = true;
  body.radius = 1;
  player.AddComponent<Engine::Rigidbody>().isKinematic = true;
  storage = &MakeStorage(player);
  player.AddComponent<ArcadeIdle::Player::PlayerSensorTrigger>();

  Engine::SceneObject& pickup = level->CreateObject("Pickup");
  pickup.SetTag("Trigger");
  // Within reach of the player's sphere of radius 1 from the start, so the wait below shows that
  // the disabled collider, not distance, prevents collection.
  pickup.GetTransform().SetPosition({0, 0, 1});
  pickup.AddComponent<Engine::BoxCollider>().isTrigger = true;
  auto& collect = pickup.AddComponent<ArcadeIdle::Trigger::CollectResourceTrigger>();
  collect.resource = *wood;
  int collected = 0;
  collect.OnCollect.Add([&] { ++collected; });
  // Collecting destroys the pickup, which empties this reference. After that the plain references
  // pickup and collect must not be used, so the later checks read only the counter and the
  // storage.
  const Engine::Ref<Engine::SceneObject> held(pickup);

  harness.StepSeconds(0.5f);
  EXPECT_EQ(collected, 0) << "its collider is off until it is activated";
  EXPECT_FALSE(pickup.GetComponent<Engine::Collider>()->Enabled());

  collect.Activate();
  harness.Step(3);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(held);
  // The unit reaches the storage even though the pickup is already gone, and the extra second also
  // shows that no second collection follows.
  harness.StepSeconds(1);
  EXPECT_EQ(Held(*wood), 1);
  EXPECT_EQ(collected, 1);
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace StorageTesting
