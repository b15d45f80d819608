// What every resource trigger does with a delivery: the remaining amount, the satisfaction rule (below 1, tested on
// every receipt), the drop event, the punch of its model, and how much it asks for.
#include "arcade_idle/trigger/resource_trigger_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Trigger::ResourceTriggerBase;

// Hands amounts straight to ReceiveResource, with no player or flight involved, and compares what
// the trigger reports with two counters fed by its events. The counters belong to the whole test
// rather than to one trigger, so a test that builds several sets them back itself. The tests about
// the model and the roots build their own triggers instead, since they need a child object or a
// template in place before the trigger starts.
class ResourceTriggerBaseTest : public TriggerTesting::ResourceTriggerTest {
 protected:
  /// A trigger asking for required wood, started.
  ResourceTriggerBase& Trigger(float required) {
    // The object stays inactive while the fields are filled, so the trigger starts with its
    // resource and full amount already set.
    Engine::SceneObject& object = Inactive("Trigger");
    auto& trigger = object.AddComponent<ResourceTriggerBase>();
    trigger.requiredResource = wood.get();
    trigger.requiredAmount = required;
    trigger.onTriggerSatisfied.Add([this] { ++satisfied; });
    trigger.OnResourceDrop.Add([this] { ++drops; });
    object.SetActive(true);
    harness.Step();
    return trigger;
  }

  int satisfied = 0;
  int drops = 0;
};

TEST_F(ResourceTriggerBaseTest, IsSatisfiedByEveryReceiptThatLeavesLessThanOne) {
  struct Case {
    std::vector<float> deliveries;
    float remaining;
    int satisfied;
  };
  // A remainder of exactly 1 does not satisfy (9 of 10), while 0.5 does. In {9.5, 1} the first
  // receipt leaves 0.5 and the second -0.5; both are below 1, so it is satisfied twice. The
  // remainder is not held at 0: 12 of 10 leaves -2.
  const Case cases[] = {
      {{9.5f}, 0.5f, 1}, {{9}, 1, 0}, {{4, 6}, 0, 1}, {{9.5f, 1}, -0.5f, 2}, {{12}, -2, 1},
  };
  for (const Case& c : cases) {
    satisfied = 0;
    drops = 0;
    ResourceTriggerBase& trigger = Trigger(10);
    for (float amount : c.deliveries) trigger.ReceiveResource(*wood, amount);
    EXPECT_FLOAT_EQ(trigger.CurrentRequiredAmount(), c.remaining) << c.deliveries.size() << " deliveries";
    // The available amount is everything handed in, even above the requirement: 10 - (-2) = 12 in
    // the last case.
    EXPECT_FLOAT_EQ(trigger.AvailableAmount(), 10 - c.remaining);
    EXPECT_EQ(satisfied, c.satisfied) << "remaining " << c.remaining;
    EXPECT_EQ(drops, static_cast<int>(c.deliveries.size()));
  }
  harness.ExpectNoErrors();
}

TEST_F(ResourceTriggerBaseTest, CountsAWrongResourceAndLogsIt) {
  ResourceTriggerBase& trigger = Trigger(10);
  // The mismatch is only logged: ore lowers the wood requirement (10 - 3 = 7) and raises the drop
  // event as wood would.
  trigger.ReceiveResource(*ore, 3);
  EXPECT_TRUE(harness.Logged("Trying to send wrong resource to the trigger"));
  EXPECT_EQ(trigger.CurrentRequiredAmount(), 7);
  EXPECT_EQ(drops, 1);
}

TEST_F(ResourceTriggerBaseTest, AsksForAtMostWhatRemains) {
  ResourceTriggerBase& trigger = Trigger(10);
  trigger.ReceiveResource(*wood, 2.5f);
  // 10 - 2.5 leaves 7.5, which caps an offer of 25; the smaller offers below come back unchanged.
  EXPECT_EQ(trigger.GetAmountToReceive(25), 7.5f);
  EXPECT_EQ(trigger.GetAmountToReceive(4), 4);
  EXPECT_EQ(trigger.GetAmountToReceive(0), 0);
}

TEST_F(ResourceTriggerBaseTest, PunchesItsModelOnEachDeliveryAndSettlesAtItsOwnScale) {
  Engine::SceneObject& object = Inactive("Trigger");
  Engine::SceneObject& model = level->CreateObject("Model", &object);
  // A scale other than 1 tells a return to the model's own scale from a return to 1.
  model.GetTransform().SetLocalScale({2, 2, 2});
  auto& trigger = object.AddComponent<ResourceTriggerBase>();
  trigger.requiredResource = wood.get();
  trigger.requiredAmount = 10;
  trigger.animationRoot = model;
  object.SetActive(true);
  harness.Step();

  trigger.ReceiveResource(*wood, 1);
  float largest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    harness.Step();
    largest = std::max(largest, model.GetTransform().LocalScale().x);
    if (frame == 10) trigger.ReceiveResource(*wood, 1);  // in the middle of the first punch
  }
  // The peak is 1.2 times the model's scale of 2. Had the second punch taken the scale in
  // mid-punch as its base, the model could pass 2.4 or settle away from 2.
  EXPECT_NEAR(largest, 2.4f, 0.01f);
  EXPECT_EQ(model.GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
}

TEST_F(ResourceTriggerBaseTest, ContentWithoutRootsFliesToTheTriggerAndPunchesTheReceiveRoot) {
  // Neither template names an animationRoot, so both results below come from the trigger's own
  // fallback.
  content.Put("templates/plain_trigger.json", R"({"name": "Plain", "components": [{"type": "ResourceTriggerBase"}]})");
  content.Put("templates/rooted_trigger.json", R"({"name": "Rooted",
    "components": [{"type": "ResourceTriggerBase", "receiveRoot": "Root"}], "children": [{"name": "Root"}]})");
  auto& plain = *App()
                     .Instantiate(App().GetAssets().Load<Engine::Template>("templates/plain_trigger")->Root())
                     .GetComponent<ResourceTriggerBase>();
  EXPECT_EQ(&plain.ReceiveRoot(), &plain.GetTransform());
  EXPECT_EQ(plain.animationRoot, &plain.GetSceneObject());

  auto& rooted = *App()
                      .Instantiate(App().GetAssets().Load<Engine::Template>("templates/rooted_trigger")->Root())
                      .GetComponent<ResourceTriggerBase>();
  // The expected root is the child of the new instance, so the name in the template must resolve
  // within that instance.
  Engine::SceneObject& root = *rooted.GetSceneObject().Children().front();
  EXPECT_EQ(&rooted.ReceiveRoot(), &root.GetTransform());
  EXPECT_EQ(rooted.animationRoot, &root);
}

}  // namespace
