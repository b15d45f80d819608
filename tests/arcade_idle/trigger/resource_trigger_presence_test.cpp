// The triggers that take no resource: the timed one, satisfied once for each timeToFinish seconds spent inside
// (counted across visits), the instant one, satisfied by every entry, and the source, which gives on each entry.
#include <gtest/gtest.h>

#include "arcade_idle/trigger/resource_trigger_instant.h"
#include "arcade_idle/trigger/resource_trigger_source.h"
#include "arcade_idle/trigger/resource_trigger_timed.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Trigger::ResourceTriggerInstant;
using ArcadeIdle::Trigger::ResourceTriggerSource;
using ArcadeIdle::Trigger::ResourceTriggerTimed;

using ResourcePresenceTest = TriggerTesting::ResourceTriggerTest;

// Calls OnPlayerEnter and OnPlayerExit by hand, so no sensor or collider decides when the player
// is inside. Each trigger is set up while inactive, then activated and stepped once so that it has
// started before the first entry. After that only stepped frames move time on, 60 to the second,
// and the tests read the event count, the progress image or the wood held by the storage.
TEST_F(ResourcePresenceTest, TimedTriggerFiresOncePerSecondInsideCountedAcrossVisits) {
  struct Case {
    const char* name;
    std::vector<int> framesInsideThenOutside;  // alternating, from the first entry
    int fired;
  };
  // 61 and 59 frames lie one either side of a second, so the result does not hang on how 60 added
  // frame times round. In the fourth case 36 + 30 = 66 frames inside fire once; in the last, 36
  // frames stay short however long the player is out.
  const Case cases[] = {
      {"one second", {61}, 1},        {"just under one second", {59}, 0},
      {"2.1 seconds", {126}, 2},      {"0.6, out for 0.5, then 0.5", {36, 30, 30}, 1},
      {"0.6 then out", {36, 120}, 0},
  };
  for (const Case& c : cases) {
    Engine::SceneObject& object = Inactive("Timed");
    auto& timed = object.AddComponent<ResourceTriggerTimed>();
    timed.progressImg = level->CreateObject("Progress", &object).AddComponent<Engine::UiImage>();
    int fired = 0;
    timed.onTriggerSatisfied.Add([&] { ++fired; });
    object.SetActive(true);
    harness.Step();
    for (std::size_t i = 0; i < c.framesInsideThenOutside.size(); ++i) {
      // Even entries are stays inside and odd ones are spells outside, so each list begins with an
      // entry.
      if (i % 2 == 0)
        timed.OnPlayerEnter(*storage);
      else
        timed.OnPlayerExit(*storage);
      harness.Step(c.framesInsideThenOutside[i]);
    }
    EXPECT_EQ(fired, c.fired) << c.name;
    // Some cases end with the player still inside, so the trigger is destroyed rather than left
    // counting with a handler that refers to this pass's fired.
    App().Destroy(object);
  }
}

TEST_F(ResourcePresenceTest, TimedTriggerShowsItsProgress) {
  Engine::SceneObject& object = Inactive("Timed");
  auto& timed = object.AddComponent<ResourceTriggerTimed>();
  timed.timeToFinish = 2;
  auto& progress = level->CreateObject("Progress", &object).AddComponent<Engine::UiImage>();
  timed.progressImg = progress;
  object.SetActive(true);
  harness.Step();
  EXPECT_EQ(progress.fillAmount, 0);
  timed.OnPlayerEnter(*storage);
  harness.Step(60);
  // One second of the two gives 0.5. A single frame is worth 1/120, about 0.008, so the tolerance
  // would catch a count that is one frame out.
  EXPECT_NEAR(progress.fillAmount, 0.5f, 1e-3f);
}

TEST_F(ResourcePresenceTest, InstantTriggerIsSatisfiedByEveryEntryAndTakesNothing) {
  Hold(*wood, 5);
  Engine::SceneObject& object = Inactive("Instant");
  auto& instant = object.AddComponent<ResourceTriggerInstant>();
  instant.requiredResource = wood.get();
  // The player holds more than the 3 asked for, so an unchanged storage shows that nothing was
  // taken, not that nothing could be.
  instant.requiredAmount = 3;
  int fired = 0;
  instant.onTriggerSatisfied.Add([&] { ++fired; });
  object.SetActive(true);
  harness.Step();
  instant.OnPlayerEnter(*storage);
  instant.OnPlayerExit(*storage);
  instant.OnPlayerEnter(*storage);
  // Longer than the one-second flight of a unit leaving the storage, so a unit sent by mistake
  // would have landed by now.
  harness.StepSeconds(2);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(Held(*wood), 5);
  EXPECT_EQ(instant.CurrentRequiredAmount(), 3);
}

TEST_F(ResourcePresenceTest, SourceGivesItsValueOnEachEntryOnly) {
  Engine::SceneObject& object = Inactive("Source", {0, 0, 4});
  auto& source = object.AddComponent<ResourceTriggerSource>();
  source.resource = wood.get();
  source.value = 3;
  object.SetActive(true);
  harness.Step();

  source.OnPlayerEnter(*storage);
  // The source is 8 units from the player, about 0.4 seconds at 20 units a second, so the unit is
  // still in flight here.
  harness.StepSeconds(0.2f);
  EXPECT_EQ(Held(*wood), 0) << "changes when the unit lands";
  harness.StepSeconds(1);
  EXPECT_EQ(Held(*wood), 3);
  // The sensor enters again only a trigger that does not have the player inside.
  EXPECT_TRUE(source.PlayerInTrigger().Value());
  harness.StepSeconds(2);
  EXPECT_EQ(Held(*wood), 3);

  // Leaving first makes this a new entry, which adds a second 3 to the 3 already held.
  source.OnPlayerExit(*storage);
  source.OnPlayerEnter(*storage);
  harness.StepSeconds(1.2f);
  EXPECT_EQ(Held(*wood), 6);
  harness.ExpectNoErrors();
}

}  // namespace
