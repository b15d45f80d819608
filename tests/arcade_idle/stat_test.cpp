// Stat assets as content authors them: levels from the value, upgrades up to the last level, and one update
// event for every change.
#include "arcade_idle/stats/stat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "arcade_idle/register_types.h"
#include "engine/core/value.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Stats::Stat;

/// A running Application on the stat fixtures of this folder.
class StatAsset : public testing::Test {
 protected:
  // The fixtures are found next to this source file through the path it was compiled with, so the
  // source tree must be reachable when the test runs.
  StatAsset() : harness({.assets = std::filesystem::path(__FILE__).parent_path() / "fixtures"}) {
    ArcadeIdle::RegisterTypes(harness.App().Types());
  }
  // Hands out the shared asset itself, not a copy: a value set through one reference is seen
  // through every later load in the same test.
  Stat& Load(const std::string& name) { return *harness.App().GetAssets().Load<Stat>("data/stats/" + name); }

  Testing::Harness harness;
};

TEST_F(StatAsset, LevelCountsWholeIncreasesAboveTheDefault) {
  Stat& speed = Load("Speed");        // default 5, increase 1
  Stat& shotRate = Load("ShotRate");  // default 2, increase 0.5
  struct Case {
    Stat& stat;
    float value;
    int level;
  };
  const Case cases[] = {{speed, 5, 1},       {speed, 6.5f, 2}, {speed, 7, 3},        {speed, 5.99f, 1},
                        {speed, 4.5f, 0},    {speed, 14, 10},  {shotRate, 2.25f, 1}, {shotRate, 2.5f, 2},
                        {shotRate, 3.4f, 3}, {shotRate, 1, -1}};
  for (const auto& [stat, value, level] : cases) {
    stat.SetValue(value);
    EXPECT_EQ(stat.GetLevel(), level) << stat.Name() << " at " << value;
  }
}

TEST_F(StatAsset, UpgradesUntilTheLastLevel) {
  Stat& speed = Load("Speed");  // maxLevel 10 by default
  EXPECT_EQ(speed.DefaultValue(), 5);
  std::vector<bool> canUpgrade;
  // CanUpgrade is recorded before each upgrade, for levels 1 to 11: nine times true, then false at
  // 10 and 11. Upgrade itself does not enforce the limit, so eleven upgrades take the value from 5
  // to 16, and callers must ask CanUpgrade first.
  while (speed.GetLevel() <= 11) {
    canUpgrade.push_back(speed.CanUpgrade());
    speed.Upgrade();
  }
  EXPECT_EQ(canUpgrade, (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false}));
  EXPECT_EQ(speed.CurrentValue(), 16);
}

TEST_F(StatAsset, ReadsItsFieldsAndNameFromContent) {
  Stat& shotRate = Load("ShotRate");
  EXPECT_EQ(shotRate.Name(), "ShotRate");
  EXPECT_EQ(shotRate.DefaultValue(), 2);
  EXPECT_EQ(shotRate.CurrentValue(), 2.5f);
  EXPECT_EQ(shotRate.GetLevel(), 2);
  EXPECT_TRUE(shotRate.CanUpgrade());
  // From 2.5 to 3 is two increases of 0.5 above the default 2, which is level 3 and so the last
  // one.
  shotRate.Upgrade();
  EXPECT_EQ(shotRate.CurrentValue(), 3);
  EXPECT_FALSE(shotRate.CanUpgrade()) << "maxLevel 3";
  EXPECT_FALSE(shotRate.StatPreview());
}

TEST_F(StatAsset, IsSharedByEveryoneWhoLoadsIt) {
  Load("Speed").SetValue(8);
  EXPECT_EQ(Load("Speed").CurrentValue(), 8);
  EXPECT_EQ(&Load("Speed"), &Load("Speed"));
}

TEST_F(StatAsset, EveryOperationRaisesOneUpdateAfterTheChange) {
  Stat& speed = Load("Speed");
  // Looks the action up by name, the way content refers to it, and later calls it with an empty
  // argument.
  const Engine::ActionInfo* increaseByOne = harness.App().Types().Find<Stat>()->FindAction("IncreaseByOne");
  ASSERT_NE(increaseByOne, nullptr);
  struct Case {
    std::string operation;
    std::function<void()> run;
    float value;
  };
  // The cases run in order on one stat, each starting from the value the previous one left, so
  // reordering them changes the expected values. The first one shows that an update is raised even
  // when the value stays the same.
  const Case cases[] = {
      {"SetToDefault at the default", [&] { speed.SetToDefault(); }, 5},
      {"Upgrade", [&] { speed.Upgrade(); }, 6},
      {"IncreaseByOne by name", [&] { increaseByOne->call(&speed, Engine::Value()); }, 7},
      {"SetValue", [&] { speed.SetValue(2.5f); }, 2.5f},
      {"SetToDefault", [&] { speed.SetToDefault(); }, 5},
  };
  std::vector<float> seen;
  // Reads the value inside the handler, so an event raised before the change would record the old
  // value. Comparing with a one-element list also catches a second event.
  speed.OnUpdate.Add([&](Stat& stat) {
    EXPECT_EQ(&stat, &speed);
    seen.push_back(stat.CurrentValue());
  });
  for (const auto& [operation, run, value] : cases) {
    seen.clear();
    run();
    EXPECT_EQ(seen, std::vector<float>{value}) << operation;
  }
}

// With an increase of 0 the level formula divides by zero. The level must still be defined: 1 at
// the default, the largest int above it and the smallest int below it.
TEST_F(StatAsset, NoGrowthPerLevelIsAFaultOfTheContentAndNeverBreaksTheLevel) {
  Stat& flat = Load("Flat");
  EXPECT_TRUE(harness.Logged("data/stats/Flat: increaseByEachLevel must not be 0"));
  EXPECT_EQ(flat.GetLevel(), 1);
  flat.SetValue(2);
  EXPECT_EQ(flat.GetLevel(), std::numeric_limits<int>::max());
  EXPECT_FALSE(flat.CanUpgrade());
  flat.SetValue(0);
  EXPECT_EQ(flat.GetLevel(), std::numeric_limits<int>::min());
}

// The counterpart of the test above: valid stats must not trigger the content check.
TEST_F(StatAsset, AWellAuthoredStatLoadsWithoutFaults) {
  Load("Speed");
  Load("ShotRate");
  harness.ExpectNoErrors();
}

}  // namespace
