// A sink fed by a real player storage over real flights: it takes units one by one, and once satisfied it resets,
// stops the send, hides its view and switches its collider off; restored progress is shown or already satisfied.
#include "arcade_idle/trigger/resource_trigger_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade_idle/generic/resource_trigger_entity.h"
#include "arcade_idle/generic/resource_trigger_entity_saver.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Trigger::ResourceFillerView;
using ArcadeIdle::Trigger::ResourceTriggerSink;

class ResourceTriggerSinkTest : public TriggerTesting::ResourceTriggerTest {
 protected:
  /// A sink asking for required wood, with a collider and a filler view, not started yet; with its progress kept
  /// under savedAs unless that is empty.
  ResourceTriggerSink& Sink(float required, const std::string& savedAs = {}) {
    Engine::SceneObject& object = Inactive("Sink", {0, 0, 4});
    collider = &object.AddComponent<Engine::BoxCollider>();
    collider->isTrigger = true;
    view = &AddFillerView(object);
    auto& sink = object.AddComponent<ResourceTriggerSink>();
    sink.requiredResource = wood.get();
    sink.requiredAmount = required;
    sink.onTriggerSatisfied.Add([this] { ++satisfied; });
    if (!savedAs.empty()) {
      object.AddComponent<ArcadeIdle::Generic::ResourceTriggerEntity>();
      object.AddComponent<ArcadeIdle::Generic::ResourceTriggerEntitySaver>().key = savedAs;
    }
    object.SetActive(true);
    return sink;
  }
  Engine::SceneObject& Panel() const { return *view->ui; }

  Engine::BoxCollider* collider = nullptr;
  ResourceFillerView* view = nullptr;
  int satisfied = 0;
};

TEST_F(ResourceTriggerSinkTest, TakesTenOfTwentyFiveThenResetsStopsHidesAndSwitchesOff) {
  Hold(*wood, 25);
  ResourceTriggerSink& sink = Sink(10);
  harness.Step();
  std::vector<float> handedInAtDrop;
  sink.OnResourceDrop.Add([&] { handedInAtDrop.push_back(sink.GetEntity().submittedAmount); });

  sink.OnPlayerEnter(*storage);
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(Panel().GetTransform().LocalScale().x, 1.2f, 1e-4f) << "focused";
  EXPECT_EQ(satisfied, 0);

  harness.StepSeconds(2);
  EXPECT_EQ(satisfied, 1);
  EXPECT_TRUE(harness.Logged("Trigger Satisfied"));
  EXPECT_EQ(sink.CurrentRequiredAmount(), 10) << "reset";
  EXPECT_EQ(Held(*wood), 15);
  // A sink that resets has its full requirement back before the last drop asks for a save.
  EXPECT_EQ(handedInAtDrop, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  EXPECT_FALSE(storage->Sending().Value());
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_FALSE(collider->Enabled());
  EXPECT_NEAR(Panel().GetTransform().LocalScale().x, 1, 1e-4f) << "unfocused";
  harness.ExpectNoErrors();
}

TEST_F(ResourceTriggerSinkTest, SatisfiedBeforeTheSendEndsStopsTheUnitsNotYetLeft) {
  storage->seriesSendDelay = {0.2f, 0.2f};
  Hold(*wood, 25);
  ResourceTriggerSink& sink = Sink(10);
  harness.Step();
  sink.OnPlayerEnter(*storage);
  harness.StepSeconds(0.5f);
  sink.ReceiveResource(*wood, 9.5f);  // from elsewhere
  EXPECT_EQ(satisfied, 1);
  harness.StepSeconds(3);
  // About three units had left and land; the other seven stay with the player.
  EXPECT_GE(Held(*wood), 21);
  EXPECT_EQ(sink.CurrentRequiredAmount(), 10 - (25 - Held(*wood)));
}

TEST_F(ResourceTriggerSinkTest, RestoredProgressIsShownOrAlreadySatisfiedWhenTheSceneStarts) {
  ResourceTriggerSink& partly = Sink(10, "partly");
  ResourceTriggerSink& wholly = Sink(10, "wholly");
  wholly.resetTrigger = false;
  harness.Step();
  partly.ReceiveResource(*wood, 4);
  wholly.ReceiveResource(*wood, 10);
  harness.StepSeconds(1.5f);

  RestartLevel();
  struct Case {
    const char* key;
    int previouslySatisfied;
    float remaining;
    bool panelShown;
  };
  for (const Case c : {Case{"partly", 0, 6, true}, Case{"wholly", 1, 0, false}}) {
    ResourceTriggerSink& sink = Sink(10, c.key);
    int previously = 0;
    sink.OnPreviouslySatisfied.Add([&] { ++previously; });
    harness.Step();
    EXPECT_EQ(previously, c.previouslySatisfied) << c.key;
    EXPECT_EQ(sink.CurrentRequiredAmount(), c.remaining) << c.key;
    EXPECT_EQ(Panel().ActiveSelf(), c.panelShown) << c.key;
    if (c.panelShown) {
      EXPECT_EQ(view->requiredText->text, "6");
    }
  }
  harness.ExpectNoErrors();
}

TEST_F(ResourceTriggerSinkTest, AShownSinkShowsItsVisualWhileAtLeastOneRemains) {
  ResourceTriggerSink& sink = Sink(10);
  sink.resetTrigger = false;
  Engine::SceneObject& visual = level->CreateObject("Visual", &sink.GetSceneObject());
  sink.visual = visual;
  harness.Step();
  sink.Hide();
  EXPECT_FALSE(visual.ActiveSelf());
  EXPECT_FALSE(collider->Enabled());
  sink.Show();
  EXPECT_TRUE(visual.ActiveSelf());
  EXPECT_TRUE(collider->Enabled());
  sink.ReceiveResource(*wood, 9);
  EXPECT_TRUE(visual.ActiveSelf());
  sink.ReceiveResource(*wood, 0.5f);
  EXPECT_FALSE(visual.ActiveSelf());
}

}  // namespace
