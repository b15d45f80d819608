// The win screen shows "LEVEL n COMPLETE" for the level just played half a second after its completion, with a panel
// that grows in; each press of its button asks for the next level, and its scene's unload ends every tween.
#include "shell/screens/win_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "modules/tween/tween_system.h"
#include "modules/tween/tweens.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {
namespace {

class WinUITest : public ScreensTest {
 protected:
  WinUITest() {
    Load("screens/win");
    TapPlayfield();
  }
  Views::View& Screen() { return ViewAt("Win/Panel"); }
  float PanelScale() { return At("Win/Panel/Victory").GetTransform().LocalScale().x; }
};

TEST_F(WinUITest, TheScreenGrowsInHalfASecondAfterTheCompletionAndItsButtonLoadsTheNextLevel) {
  Level().LevelComplete();
  EXPECT_EQ(TextAt("Win/Panel/Victory/Title"), "LEVEL 1 COMPLETE");
  EXPECT_EQ(Storage().CurrentLevel(), 2) << "already advanced";
  harness.StepSeconds(0.45f);
  EXPECT_TRUE(Screen().IsHidden());
  harness.StepSeconds(0.1f);
  EXPECT_FALSE(Screen().IsHidden());
  EXPECT_LT(PanelScale(), 0.2f) << "growing in, slowly at first";
  harness.StepSeconds(0.5f);
  EXPECT_EQ(PanelScale(), 1);

  Ear<Ostwick::LevelLoadNextSignal> next(Bus());
  TapOn("Win/Panel/Victory/Next");
  EXPECT_EQ(next.heard.size(), 1u);
  EXPECT_TRUE(harness.Logged("LevelLoadNextSignal"));
  harness.Step();
  EXPECT_EQ(Active().Name(), "2");
}

TEST_F(WinUITest, EveryPressAsksAgainAndTheUnloadEndsEveryRunningTween) {
  Engine::SceneObject& elsewhere = App().PersistentScene().CreateObject("Elsewhere");
  Level().LevelComplete();
  harness.StepSeconds(0.7f);
  ASSERT_GT(PanelScale(), 0);
  ASSERT_LT(PanelScale(), 1) << "still growing";
  Tweening::Tween spin = Tweening::Scale(elsewhere, 5, 10);
  harness.Step();
  ASSERT_TRUE(spin.IsActive());

  Ear<Ostwick::LevelLoadNextSignal> next(Bus());
  auto& button = Get<Engine::Button>("Win/Panel/Victory/Next");
  button.Click();
  button.Click();
  EXPECT_EQ(next.heard.size(), 2u) << "the screen does not block a second press";
  StepThroughLoad();
  EXPECT_EQ(Active().Name(), "2");
  EXPECT_FALSE(spin.IsActive()) << "killed with the rest";
  EXPECT_LT(elsewhere.GetTransform().LocalScale().x, 2) << "left where it was, not completed";
}

}  // namespace
}  // namespace ShellTesting
