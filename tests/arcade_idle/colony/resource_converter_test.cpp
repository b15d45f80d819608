// A colony converter in a real level throws pickups of its accepted resource around itself, to be collected once
// landed; a converter whose multiplier is 0 or below throws nothing.
#include "arcade_idle/colony/resource_converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arcade_idle/land/land_block.h"
#include "arcade_idle/resource/resource_growable.h"
#include "arcade_idle/trigger/collect_resource_trigger.h"
#include "engine/physics/collider.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Colony::ResourceConverter;
using Engine::Vector3;

/// A converter that content gives its resource, and one with a chosen multiplier.
class TestConverter : public ResourceConverter {
 public:
  // Only the base is described, so multiplier is no content field and is set from the tests.
  static void Describe(Engine::Type<TestConverter>& type) { type.Base<ResourceConverter>(); }
  void Accept(ArcadeIdle::Resource::ResourceData& resource) { acceptableResource = resource; }
  int multiplier = 1;

 protected:
  // Hands back the field as it is at the time of the call, so a test can change it between two
  // throws on the same converter.
  int GetCovertMultiplier() const override { return multiplier; }
};

class ResourceConverterTest : public TriggerTesting::ResourceTriggerTest {
 protected:
  // The order matters: the converter type is registered before a component of it is added, the
  // pickup's file is written before it is loaded as the template of wood, and the player's storage
  // is bound in the level's container before the converter is made. The last step lets the
  // converter start before a test uses it.
  ResourceConverterTest() {
    App().Types().Register<TestConverter>("TestConverter");
    content.Put("templates/wood_pickup.json", R"({"name": "WoodPickup", "components": [
      {"type": "BoxCollider", "isTrigger": true}, {"type": "CollectResourceTrigger"}]})");
    wood->unitCollectibleObject = App().GetAssets().Load<Engine::Template>("templates/wood_pickup");
    App().Service<Injection::Injector>().ContainerOf(*level)->Bind<ArcadeIdle::Player::PlayerStorage>().ToInstance(
        *storage);
    Engine::SceneObject& object = level->CreateObject("Converter");
    object.GetTransform().SetPosition(from);
    converter = &object.AddComponent<TestConverter>();
    converter->Accept(*wood);
    converter->spreadFactor = 2.5f;
    harness.Step();
  }

  // Looks at the root objects only, so a pickup parented to the converter would not be found.
  // Pickups from earlier throws are still counted.
  std::vector<Engine::SceneObject*> Pickups() const {
    std::vector<Engine::SceneObject*> found;
    for (auto* pickup : level->RootObjects()) {
      if (pickup->GetComponent<ArcadeIdle::Trigger::CollectResourceTrigger>() != nullptr) found.push_back(pickup);
    }
    return found;
  }

  const Vector3 from{2, 1, 3};
  TestConverter* converter = nullptr;
};

TEST_F(ResourceConverterTest, EachDropEndThrowsOnePickupThatLandsAroundIt) {
  // The converter does not look at what was dropped into it.
  ArcadeIdle::Resource::ResourceGrowable plant;
  converter->DropStart(plant);
  EXPECT_TRUE(Pickups().empty());
  converter->DropEnd(plant);
  converter->DropEnd(plant);
  // One pickup for each DropEnd at the default multiplier of 1, and none for the DropStart. No
  // frame has passed yet, so their positions equal the converter's exactly.
  ASSERT_EQ(Pickups().size(), 2u);
  for (Engine::SceneObject* pickup : Pickups()) {
    EXPECT_EQ(pickup->GetTransform().Position(), from);
    EXPECT_EQ(pickup->Parent(), nullptr);
  }

  // The checks fall at 0.5, 0.9 and 1.1 s of the flight. The collider is still off at 0.9 and on
  // at 1.1, so a pickup can't be collected in the air, and a flight time outside that span would
  // fail here.
  harness.StepSeconds(0.5f);
  for (Engine::SceneObject* pickup : Pickups()) {
    EXPECT_GT(pickup->GetTransform().Position().y, from.y + 1) << "thrown up along an arc";
  }
  harness.StepSeconds(0.4f);
  for (Engine::SceneObject* pickup : Pickups()) EXPECT_FALSE(pickup->GetComponent<Engine::Collider>()->Enabled());
  harness.StepSeconds(0.2f);
  for (Engine::SceneObject* pickup : Pickups()) {
    EXPECT_TRUE(pickup->GetComponent<Engine::Collider>()->Enabled()) << "landed";
    const Vector3 landed = pickup->GetTransform().Position();
    EXPECT_NEAR(landed.y, from.y, 1e-4f);
    // Distance over the ground, without height. With a spread factor of 2.5 it lies between 1 and
    // 2.5 + 2 = 4.5.
    const float reach = std::hypot(landed.x - from.x, landed.z - from.z);
    EXPECT_GE(reach, 1 - 1e-4f);
    EXPECT_LE(reach, converter->spreadFactor + 2 + 1e-4f);
  }
  harness.ExpectNoErrors();
}

TEST_F(ResourceConverterTest, SpitsOutAsManyAsItsMultiplierAndNothingForNone) {
  struct Case {
    int multiplier;
    int thrown;
  };
  for (const auto [multiplier, thrown] : {Case{3, 3}, Case{0, 0}, Case{-2, 0}}) {
    // Pickups pile up over the cases, so each case counts only its own: the second starts from 3
    // and must add 0. For -2 the returned count is 0 too, not the multiplier.
    const std::size_t before = Pickups().size();
    converter->multiplier = multiplier;
    EXPECT_EQ(converter->SpitOutCollectible(), thrown) << multiplier;
    EXPECT_EQ(Pickups().size() - before, static_cast<std::size_t>(thrown)) << multiplier;
  }
}

TEST_F(ResourceConverterTest, AcceptsItsResourceByIdAndTakesUnitsAtItself) {
  // A separate object that shares only the id with wood. It is accepted, so the comparison goes by
  // id and not by address.
  ArcadeIdle::Resource::ResourceData sameId;
  sameId.resourceId = wood->resourceId;
  EXPECT_TRUE(converter->CanReceiveFood(sameId));
  EXPECT_FALSE(converter->CanReceiveFood(*ore));
  EXPECT_EQ(&converter->GetInputTransform(), &converter->GetTransform());
  EXPECT_EQ(converter->AcceptableResource().Get(), wood.get());
}

TEST_F(ResourceConverterTest, IsLockedWithItsBlock) {
  Engine::SceneObject& blockObject = level->CreateObject("Block");
  auto& block = blockObject.AddComponent<ArcadeIdle::Land::LandBlock>();
  // The converter is a child of the block and takes its lock state from there. No frame is stepped
  // after Unlock, so the change shows at once.
  auto& item = level->CreateObject("Machine", &blockObject).AddComponent<TestConverter>();
  EXPECT_TRUE(item.IsLocked());
  block.Unlock(false);
  EXPECT_FALSE(item.IsLocked());
}

}  // namespace
