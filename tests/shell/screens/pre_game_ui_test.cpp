// The pre-game screen shows the level to play and hides itself once when the level starts, whether by its start
// button (a start signal with level 0) or by the first tap on the play area.
#include "shell/screens/pre_game_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {
namespace {

using Ostwick::GameSignals;

class PreGameTest : public ScreensTest {
 protected:
  PreGameTest() { Load("screens/pre_game"); }

  Views::View& Screen() { return ViewAt("PreGame/Panel"); }
  const std::string& LevelText() { return TextAt("PreGame/Panel/Level"); }
  Engine::Button& StartButton() { return Get<Engine::Button>("PreGame/Panel/Start"); }
};

TEST_F(PreGameTest, TheStartButtonStartsTheLevelOnceAndHidesTheScreen) {
  EXPECT_EQ(LevelText(), "LEVEL 1");
  EXPECT_TRUE(Screen().IsVisible());
  Storage().SetCurrentLevel(7);
  Bus().Fire(Ostwick::LevelLoadSignal{});
  EXPECT_EQ(LevelText(), "LEVEL 7") << "the load signal reads the stored level again";

  Ear<GameSignals::LevelStartSignal> starts(Bus());
  TapOn("PreGame/Panel/Start");
  ASSERT_EQ(starts.heard.size(), 1u);
  EXPECT_EQ(starts.heard[0].Level, 0) << "the button's signal carries no level";
  EXPECT_TRUE(Screen().IsHiding());
  EXPECT_TRUE(Level().LevelRunning());

  StartButton().Click();  // a second press, which the hiding screen would no longer let through
  EXPECT_EQ(starts.heard.size(), 1u);
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(Screen().IsHidden());
  harness.ExpectNoErrors();
}

TEST_F(PreGameTest, ATapOnThePlayAreaHidesTheScreenAndTheButtonThenDoesNothing) {
  Ear<GameSignals::LevelStartSignal> starts(Bus());
  TapPlayfield();
  ASSERT_EQ(starts.heard.size(), 1u);
  EXPECT_EQ(starts.heard[0].Level, 1) << "started by the level driver";
  EXPECT_TRUE(Screen().IsHiding());

  StartButton().Click();
  EXPECT_EQ(starts.heard.size(), 1u);
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(Screen().IsHidden());
}

}  // namespace
}  // namespace ShellTesting
