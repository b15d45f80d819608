// The timer saver over the holders that a level's container binds: gathered in binding order into one reused list,
// and handed back by position.
#include "arcade_idle/generic/timer_entity_saver.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/generic/timer_entity_holder.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace {

using ArcadeIdle::Global::TimerEntitySaver;
using ArcadeIdle::Helpers::TimerEntity;

// Binds two clocks in a level's container and checks how the timer saver reads and writes them.
// Reading fills one list from GetTimer or GetDefaultTimer of each holder, in the order they were
// bound; writing gives the entry at each position to the holder at that position. The list is
// returned by reference and reused, so a result is good only until the next read.
class Clock final : public Engine::Component, public ArcadeIdle::Helpers::ITimerEntityHolder {
 public:
  void SetTimer(TimerEntity entity) override { timer = entity; }
  TimerEntity GetTimer() override { return timer; }
  TimerEntity GetDefaultTimer() override { return {false, defaultTime}; }

  TimerEntity timer;
  float defaultTime = 0;
};

class TimerEntitySaverTest : public SoundTesting::SoundTest {
 protected:
  TimerEntitySaverTest() {
    Engine::Scene& level = Load("level");
    Injection::Container& container = *App().Service<Injection::Injector>().ContainerOf(level);
    // The two defaults differ, so a list in the wrong order would show.
    for (float defaultTime : {30.0f, 60.0f}) {
      Clock& clock = level.CreateObject("Clock").AddComponent<Clock>();
      clock.defaultTime = defaultTime;
      // Bound under the interface and not as Clock, so the saver can gather holders without
      // knowing their class.
      container.Bind<ArcadeIdle::Helpers::ITimerEntityHolder>().ToInstance(clock);
      clocks.push_back(&clock);
    }
    saver = &level.CreateObject("Timers").AddComponent<TimerEntitySaver>();
  }

  std::vector<Clock*> clocks;
  TimerEntitySaver* saver = nullptr;
};

TEST_F(TimerEntitySaverTest, GathersEveryHolderInOrderIntoOneList) {
  clocks[0]->timer = {true, 4};
  clocks[1]->timer = {false, 9};
  const std::vector<TimerEntity>& current = saver->GetEntity();
  EXPECT_EQ(current, (std::vector<TimerEntity>{{true, 4}, {false, 9}}));
  // Refills the list that current refers to, so the timers had to be compared before this call.
  const std::vector<TimerEntity>& defaults = saver->GetDefaultEntity();
  EXPECT_EQ(&defaults, &current) << "the same list, refilled";
  EXPECT_EQ(defaults, (std::vector<TimerEntity>{{false, 30}, {false, 60}}));
}

TEST_F(TimerEntitySaverTest, HandsEntriesBackByPosition) {
  // The cases build on each other, as the clocks are not reset between them. The single entry of
  // the second case changes the first clock, and the other still holds the {true, 2} of the first
  // case. In the third case the entry {true, 7} has no holder and is dropped.
  const struct {
    std::vector<TimerEntity> saved;
    std::vector<TimerEntity> held;
  } cases[] = {
      {{{true, 1}, {true, 2}}, {{true, 1}, {true, 2}}},
      {{{true, 3}}, {{true, 3}, {true, 2}}},
      {{{false, 5}, {false, 6}, {true, 7}}, {{false, 5}, {false, 6}}},
  };
  for (const auto& c : cases) {
    saver->SetEntity(c.saved);
    EXPECT_EQ((std::vector<TimerEntity>{clocks[0]->timer, clocks[1]->timer}), c.held) << c.saved.size() << " saved";
  }
}

}  // namespace
