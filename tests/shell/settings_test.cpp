// The settings assets as shipped, and the level range that validation reads from the build list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "shell/game/vexmoor_extra_init.h"
#include "shell/register_types.h"
#include "shell/settings/game_config.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"
#include "tests/support/harness.h"

namespace {

// Runs each build list through Validate, then spoils the field and checks that ShowNotSyncMessage
// puts the same number back.
TEST(LevelSettings, ValidationTakesTheLargestLevelNumberOfTheBuildList) {
  Testing::Harness harness;
  struct Case {
    std::vector<std::string> scenes;
    int totalLevels;
  };
  // "levels/7" counts as 7 in spite of its folder, and "12 " with its trailing space does not
  // count as 12, so the last list gives 7. A list without a numbered scene gives -1, as does an
  // empty one.
  const Case cases[] = {
      {{"Boot", "1", "2", "10"}, 10},
      {{"Boot", "Menu"}, -1},
      {{}, -1},
      {{"boot", "levels/7", "3", "4b", "12 "}, 7},
  };
  for (const auto& [scenes, totalLevels] : cases) {
    harness.App().Scenes().SetBuildList(scenes);
    Ostwick::LevelSettings levels;
    EXPECT_TRUE(levels.Validate());
    EXPECT_EQ(levels.totalLevels, totalLevels) << scenes.size();
    // 99 is the answer for none of the lists, so a field left untouched by the next call would
    // show.
    levels.totalLevels = 99;
    EXPECT_FALSE(levels.ShowNotSyncMessage());
    EXPECT_EQ(levels.totalLevels, totalLevels);
  }
}

TEST(ShippedSettings, LoadWithAReplayRangeInsideTheLevels) {
  Testing::Harness harness({.assets = Testing::ShippedAssets()});
  // The loads below create assets of these types, so the types are registered first.
  Ostwick::RegisterTypes(harness.App().Types());
  auto& assets = harness.App().GetAssets();
  const auto general = assets.Load<Ostwick::GeneralSettings>("data/general_settings");
  EXPECT_GE(general->levelSettings.repeatFrom, 1);
  EXPECT_LE(general->levelSettings.repeatFrom, general->levelSettings.totalLevels);
  EXPECT_TRUE(assets.Load<Ostwick::GameSettings>("data/game_settings")->moduleSettings.enableAnalytics);
  EXPECT_TRUE(assets.Load<Ostwick::GameConfig>("data/game_config"));
}

TEST(Placeholders, TheExtraInitAsksToBeRemovedWhenItWakes) {
  Testing::Harness harness;
  // No frame is stepped: adding the component wakes it within this call. The expected text starts
  // with the name given to the object here.
  harness.Object("Bootstrap").AddComponent<Ostwick::VexmoorExtraInit>();
  EXPECT_TRUE(harness.Logged("BootstrapRemove this component"));
}

}  // namespace
