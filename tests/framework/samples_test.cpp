// The framework samples' spawnables: the hero keeps its health in the save store across heals.
#include <gtest/gtest.h>

#include "framework/samples/sample_logger.h"
#include "framework/samples/spawnable.h"
#include "framework/samples/spawnable_hero.h"
#include "framework/save/save_system_json.h"
#include "tests/framework/framework_fixture.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::Lite::Samples::EngineLog;
using Vexmoor::Lite::Samples::SpawnableHero;

using SamplesTest = FrameworkTest;

// Nothing is stored at first, so the hero counts from 100: the first heal stores 120, the second
// reads that back and stores 140. The store has no cooldown, so both heals reach the file, and it
// must be loaded before the hero writes to it.
TEST_F(SamplesTest, EachHealAddsToTheStoredHealthStartingFromAHundred) {
  EngineLog logger;
  Vexmoor::Lite::Utils::SaveSystemJson store(App(), "SaveData", false);
  store.InitSaveData();
  SpawnableHero hero(2.5f, logger, store);
  hero.Heal(20);
  hero.Heal(20);
  // The default of 0 can't be mistaken for a stored result, so 140 proves the key was written.
  EXPECT_EQ(store.GetValue<int>(SpawnableHero::healthKey, 0), 140);
  EXPECT_TRUE(harness.Logged("Hero heals at speed: 2.5"));
  EXPECT_TRUE(harness.Logged("Hero Current health: 120"));
  EXPECT_TRUE(harness.Logged("Hero Current health: 140"));
  EXPECT_NE(File("SaveData").find(R"("LiteSamples_HeroHealth":"140")"), std::string::npos) << "written at once";
}

// The monster takes a logger but no store, so its log lines are all there is to check.
TEST_F(SamplesTest, ThePlainMonsterLogsItsHitAndHeal) {
  EngineLog logger;
  Vexmoor::Lite::Samples::SpawnableMonster monster(logger);
  monster.Hit();
  monster.Heal(50);
  EXPECT_TRUE(harness.Logged("Monster hits"));
  EXPECT_TRUE(harness.Logged("Monster heals: 50"));
}

}  // namespace
}  // namespace FrameworkTesting
