// A group of resource triggers saved as one list: one save request for each delivery, whatever was disabled and
// enabled before, and progress that comes back by position after a restart.
#include "arcade_idle/generic/resource_trigger_entity.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arcade_idle/generic/resource_trigger_entity_saver.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_data.h"
#include "engine/scene/records.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Generic::ResourceTriggerEntity;
using ArcadeIdle::Trigger::ResourceTriggerBase;
using ArcadeIdle::Trigger::TriggerEntity;

// Builds a Camp of three triggers under one root and checks the component that gathers them, with
// and without its saver. Deliveries go straight to the triggers through ReceiveResource, and the
// outcome is read as a count of save requests or as the amounts still required. A record holds one
// entry for each trigger, matched by position, so the order in which Camp adds the triggers is
// also the order of the expected lists.
constexpr const char* key = "camp";

/// A camp whose root asks for 10 wood, with a child asking for 5 and an inactive child asking for 8.
struct Camp {
  Camp(Testing::Harness& harness, ArcadeIdle::Resource::ResourceData& wood, bool withSaver) {
    ArcadeIdle::RegisterTypes(harness.App().Types());
    Engine::SceneObject& root = harness.Object("Camp");
    // The root stays inactive until the requirements and the saver's key are set; the step at the
    // end then lets the active components start with them.
    root.SetActive(false);
    auto add = [&](Engine::SceneObject& object, float required) {
      auto& trigger = object.AddComponent<ResourceTriggerBase>();
      trigger.requiredResource = wood;
      trigger.requiredAmount = required;
      triggers.push_back(&trigger);
    };
    add(root, 10);
    add(harness.Object("Hut", &root), 5);
    Engine::SceneObject& store = harness.Object("Store", &root);
    // Inactive in its own right, so activating the root later does not start the trigger on it.
    store.SetActive(false);
    add(store, 8);
    entity = &root.AddComponent<ResourceTriggerEntity>();
    if (withSaver) root.AddComponent<ArcadeIdle::Generic::ResourceTriggerEntitySaver>().key = key;
    root.SetActive(true);
    harness.Step();
  }

  // Lists what each trigger still asks for, in the order they were added: root, hut, store.
  std::vector<float> Remaining() const {
    std::vector<float> remaining;
    remaining.reserve(triggers.size());
    for (const ResourceTriggerBase* trigger : triggers) remaining.push_back(trigger->CurrentRequiredAmount());
    return remaining;
  }

  std::vector<ResourceTriggerBase*> triggers;
  ResourceTriggerEntity* entity = nullptr;
};

class ResourceTriggerEntityTest : public testing::Test {
 protected:
  ResourceTriggerEntityTest() { wood->resourceId = 1; }

  // Declared before the harness and so destroyed after it: the resource outlives the triggers that
  // refer to it.
  std::unique_ptr<ArcadeIdle::Resource::ResourceData> wood = std::make_unique<ArcadeIdle::Resource::ResourceData>();
  Testing::Harness harness;
};

TEST_F(ResourceTriggerEntityTest, EachDeliveryToAnyTriggerAsksForOneSave) {
  Camp camp(harness, *wood, false);
  int requests = 0;
  camp.entity->SetOnSave([&] { ++requests; });
  // Toggles twice before any delivery. If enabling subscribed again without disabling having
  // unsubscribed, one delivery would ask for several saves and the total would pass 3.
  for (int i = 0; i < 2; ++i) {
    camp.entity->SetEnabled(false);
    camp.entity->SetEnabled(true);
  }
  ASSERT_EQ(camp.entity->Triggers().size(), 3u) << "the inactive one too";
  for (ResourceTriggerBase* trigger : camp.triggers) {
    trigger->ReceiveResource(*wood, 1);
    EXPECT_EQ(trigger->OnResourceDrop.Count(), 1);
  }
  EXPECT_EQ(requests, 3);

  camp.entity->SetEnabled(false);
  // The trigger itself is still active and takes the delivery; it is the gathering component that
  // must not react.
  camp.triggers[1]->ReceiveResource(*wood, 1);
  EXPECT_EQ(requests, 3) << "nothing while disabled";
}

TEST_F(ResourceTriggerEntityTest, ProgressComesBackByPositionAfterARestart) {
  {
    Camp camp(harness, *wood, true);
    camp.triggers[0]->ReceiveResource(*wood, 3);
    camp.triggers[1]->ReceiveResource(*wood, 2);
    camp.triggers[2]->Init();  // inactive, so not started
    camp.triggers[2]->ReceiveResource(*wood, 1);
  }
  harness.Restart();
  Camp camp(harness, *wood, true);
  // 10 - 3, 5 - 2 and 8 - 1. The third trigger is not initialised by hand this time, so its 7
  // comes from the restore.
  EXPECT_EQ(camp.Remaining(), (std::vector<float>{7, 3, 7}));
  harness.ExpectNoErrors();
}

TEST_F(ResourceTriggerEntityTest, ARecordOfAnotherLengthRestoresTheTriggersThatMatchByPosition) {
  // A short record leaves the later triggers as they were: {4} gives 10 - 4 = 6 and the hut keeps
  // its 5. A long one fills all three, 10 - 4, 5 - 1 and 8 - 2, and its two 9s are dropped.
  const struct {
    std::vector<float> saved;
    std::vector<float> remaining;
  } cases[] = {
      {{4}, {6, 5, 0}},  // the inactive trigger has not started: nothing asked of it yet
      {{4, 1, 2, 9, 9}, {6, 4, 6}},
      {{}, {10, 5, 0}},
  };
  for (const auto& c : cases) {
    // Each case gets its own harness in place of the fixture's, so no record or trigger carries
    // over from the case before.
    Testing::Harness run;
    std::vector<TriggerEntity> record;
    record.reserve(c.saved.size());
    for (float submitted : c.saved) record.push_back(TriggerEntity{submitted});
    // Written before the camp is built, because the saver restores while the camp's constructor
    // steps the first frame.
    Engine::SaveRecord(run.App(), key, record);
    Camp camp(run, *wood, true);
    EXPECT_EQ(camp.Remaining(), c.remaining) << c.saved.size() << " saved";
    run.ExpectNoErrors();
  }
}

}  // namespace
