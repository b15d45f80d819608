// A converter fed all at once by a real player storage: without a machine each landing unit comes back on its own,
// with a machine whose processing outlasts the landings everything comes back in one conversion of at most 10
// units; each unit's worth is seen where the player's storage gains it.
#include "arcade_idle/trigger/resource_trigger_converter.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/animation/converter_animation.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Trigger::ResourceTriggerConverter;
using Project::Scripts::Project::Generic::ConverterAnimation;

class ResourceTriggerConverterTest : public TriggerTesting::ResourceTriggerTest {
 protected:
  ResourceTriggerConverterTest() {
    storage->OnResourceUpdated.Add([this](const ArcadeIdle::Resource::ResourceTable& table) {
      const float now = table.Amount(*ore);
      if (now != oreHeld) gains.push_back(now - oreHeld);
      oreHeld = now;
    });
  }

  /// A converter of wood into ore that asks for up to 100 at once; with a machine when asked.
  ResourceTriggerConverter& Converter(bool withMachine) {
    Engine::SceneObject& object = Inactive("Converter", {0, 0, 4});
    auto& converter = object.AddComponent<ResourceTriggerConverter>();
    converter.requiredResource = wood.get();
    converter.requiredAmount = 100;
    converter.convertTo = ore.get();
    converter.moveAnimation = inFlight.get();
    converter.onConversionComplete.Add([this] { ++conversions; });
    if (withMachine) {
      Engine::SceneObject& body = level->CreateObject("Body", &object);
      auto& machine = object.AddComponent<ConverterAnimation>();
      machine.root = body;
      machine.bottomDrawer = level->CreateObject("Drawer", &body);
      machine.topCover = level->CreateObject("Cover", &body);
      converter.machineAnimation = machine;
    }
    object.SetActive(true);
    harness.Step();
    return converter;
  }

  float oreHeld = 0;
  /// Each change of the ore held, in order.
  std::vector<float> gains;
  int conversions = 0;
};

TEST_F(ResourceTriggerConverterTest, WithoutAMachineEachOfTwentyFiveUnitsComesBackWorthOne) {
  Hold(*wood, 25);
  ResourceTriggerConverter& converter = Converter(false);
  converter.OnPlayerEnter(*storage);
  harness.StepSeconds(3);
  EXPECT_EQ(Held(*wood), 0);
  EXPECT_EQ(gains, std::vector<float>(25, 1.0f));
  EXPECT_EQ(conversions, 25);
  EXPECT_EQ(converter.CurrentRequiredAmount(), 100);
  harness.ExpectNoErrors();
}

TEST_F(ResourceTriggerConverterTest, WithASlowMachineTwentyFiveUnitsComeBackAsTenWorthTwoAndAHalf) {
  Hold(*wood, 25);
  ResourceTriggerConverter& converter = Converter(true);
  converter.OnPlayerEnter(*storage);
  harness.StepSeconds(0.5f);
  converter.OnPlayerExit(*storage);
  converter.OnPlayerEnter(*storage);
  EXPECT_FALSE(converter.PlayerInTrigger().Value()) << "an entry during a conversion is ignored";
  harness.StepSeconds(4);
  EXPECT_EQ(Held(*wood), 0);
  EXPECT_EQ(gains, std::vector<float>(10, 2.5f));
  EXPECT_GE(conversions, 1);
  EXPECT_EQ(converter.CurrentRequiredAmount(), 100);
}

TEST_F(ResourceTriggerConverterTest, SendsUpToTenUnitsSharingWhatArrived) {
  struct Case {
    float arrived;
    std::vector<float> gains;
  };
  const Case cases[] = {{4, {1, 1, 1, 1}}, {2.5f, {1, 1, 1}}, {0, {}}, {20, std::vector<float>(10, 2)}};
  for (const Case& c : cases) {
    ResourceTriggerConverter& converter = Converter(false);
    converter.OnPlayerEnter(*storage);  // remembers the storage; it holds nothing to send
    converter.SetCurrentRequiredAmount(100 - c.arrived);
    gains.clear();
    const int before = conversions;
    converter.SendConvertedResources();
    EXPECT_EQ(conversions, before + 1) << "raised at once, also for nothing";
    harness.StepSeconds(1);
    EXPECT_EQ(gains, c.gains) << c.arrived << " arrived";
  }
}

}  // namespace
