// The lose screen reloads the failed level at once by default; with instant restart off it shows "LEVEL n FAIL"
// half a second after the failure with a panel that grows in, and its button reloads the level. The restart button
// reloads the active scene without a signal.
#include "shell/screens/lose_ui.h"

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {
namespace {

class LoseUITest : public ScreensTest {
 protected:
  Views::View& Screen() { return ViewAt("Lose/Panel"); }
  float PanelScale() { return At("Lose/Panel/Defeat").GetTransform().LocalScale().x; }
};

TEST_F(LoseUITest, WithoutInstantRestartTheScreenGrowsInAndItsButtonReloadsTheFailedLevel) {
  Storage().SetCurrentLevel(3);
  Load("screens/lose");
  Engine::Ref<Engine::SceneObject> before(At("Lose"));
  TapPlayfield();
  Ear<Ostwick::LevelLoadSameSignal> same(Bus());
  Level().LevelFail();
  harness.StepSeconds(0.45f);
  EXPECT_TRUE(Screen().IsHidden());
  EXPECT_TRUE(same.heard.empty());
  harness.StepSeconds(0.1f);
  EXPECT_FALSE(Screen().IsHidden());
  EXPECT_EQ(TextAt("Lose/Panel/Defeat/Title"), "LEVEL 3 FAIL");
  EXPECT_LT(PanelScale(), 0.2f) << "growing in as the win panel does";
  harness.StepSeconds(0.5f);
  EXPECT_EQ(PanelScale(), 1);

  TapOn("Lose/Panel/Defeat/Retry");
  EXPECT_EQ(same.heard.size(), 1u);
  harness.Step();
  EXPECT_FALSE(before) << "the level was loaded again";
  EXPECT_EQ(Active().Name(), "screens/lose");
  EXPECT_EQ(Storage().CurrentLevel(), 3);
  EXPECT_TRUE(Screen().IsHidden());
}

TEST_F(LoseUITest, ByDefaultAFailureAsksForTheSameLevelInTheSameFrame) {
  Load("screens/lose_instant");
  TapPlayfield();
  Ear<Ostwick::LevelLoadSameSignal> same(Bus());
  Level().LevelFail();
  EXPECT_EQ(same.heard.size(), 1u);
  EXPECT_TRUE(Screen().IsHidden());
}

TEST_F(LoseUITest, TheRestartButtonReloadsTheActiveSceneWithoutASignal) {
  Load("screens/restart");
  Engine::Ref<Engine::SceneObject> before(At("Restart"));
  Ear<Ostwick::LevelLoadSameSignal> same(Bus());
  TapOn("Restart/Button");
  harness.Step();
  EXPECT_FALSE(before);
  EXPECT_EQ(Active().Name(), "screens/restart");
  EXPECT_TRUE(same.heard.empty());
}

}  // namespace
}  // namespace ShellTesting
