// Pickups thrown by a spreader in a real level: where they land, and that none can be collected while in the air.
#include "arcade_idle/helper/collectible_spreader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arcade_idle/trigger/collect_resource_trigger.h"
#include "engine/physics/collider.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Helper::CollectibleSpreader;
using Engine::Vector3;

// Throws pickups made from a JSON template and follows them from the source to the ground. The
// fixture writes and loads the template, binds the player's storage and gives the spreader a
// parent object, whose children are the pickups that the tests inspect. A pickup's collider stands
// for whether it can be collected: it is off in flight and on after landing.
class CollectibleSpreaderTest : public TriggerTesting::ResourceTriggerTest {
 protected:
  CollectibleSpreaderTest() {
    // Has to be written before the Load below, which reads the template by its path without the
    // extension.
    content.Put("templates/wood_pickup.json", R"({"name": "WoodPickup", "components": [
      {"type": "BoxCollider", "isTrigger": true}, {"type": "CollectResourceTrigger"}]})");
    wood->unitCollectibleObject = App().GetAssets().Load<Engine::Template>("templates/wood_pickup");
    App().Service<Injection::Injector>().ContainerOf(*level)->Bind<ArcadeIdle::Player::PlayerStorage>().ToInstance(
        *storage);
    pickups = &level->CreateObject("Pickups");
    spreader = &level->CreateObject("Spreader").AddComponent<CollectibleSpreader>();
    // Keeps the pickups under an object of their own, so counting its children counts pickups and
    // nothing else.
    spreader->parent = *pickups;
    spreader->radius = 1.5f;
    harness.Step();
  }

  std::vector<Engine::SceneObject*> Pickups() const { return pickups->Children(); }

  Engine::SceneObject* pickups = nullptr;
  CollectibleSpreader* spreader = nullptr;
};

TEST_F(CollectibleSpreaderTest, PickupsLandAroundTheSourceAndCanBeTakenOnlyOnceLanded) {
  const Vector3 from{2, 1, 3};
  spreader->SpitOutCollectible(6, from, *wood);
  ASSERT_EQ(Pickups().size(), 6u);
  // No frame has run since the throw, so each pickup must still be exactly at the source.
  for (Engine::SceneObject* pickup : Pickups()) EXPECT_EQ(pickup->GetTransform().Position(), from);

  // 0.9 s and then 0.2 s more put the two checks on either side of a landing at about one second.
  harness.StepSeconds(0.9f);
  for (Engine::SceneObject* pickup : Pickups()) {
    EXPECT_FALSE(pickup->GetComponent<Engine::Collider>()->Enabled()) << "still in the air";
  }
  harness.StepSeconds(0.2f);
  for (Engine::SceneObject* pickup : Pickups()) {
    EXPECT_TRUE(pickup->GetComponent<Engine::Collider>()->Enabled()) << "landed";
    const Vector3 landed = pickup->GetTransform().Position();
    EXPECT_NEAR(landed.y, from.y, 1e-4f) << "in the plane of the source";
    // Measures on the ground plane alone. With a radius of 1.5 the distance must lie between 1 and
    // 1.5 + 2 = 3.5, with a little room for rounding.
    const float reach = std::hypot(landed.x - from.x, landed.z - from.z);
    EXPECT_GE(reach, 1 - 1e-4f);
    EXPECT_LE(reach, spreader->radius + 2 + 1e-4f);
  }
  harness.ExpectNoErrors();
}

TEST_F(CollectibleSpreaderTest, ThrowsNothingForNoAmount) {
  // Zero and a negative amount both have to end without a pickup or an error.
  for (int amount : {0, -3}) spreader->SpitOutCollectible(amount, {0, 0, 0}, *wood);
  harness.Step();
  EXPECT_TRUE(Pickups().empty());
}

}  // namespace
