// The in-level HUD shows when the level starts with the stored level and the next, counts the score up to each new
// one, follows the progress, counts the collected entities with a pulse for each gain and a tick at the total, and
// hides when the level is completed but not when it fails.
#include "shell/screens/game_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "modules/views/progress_indicator.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {
namespace {

using Ostwick::GameSignals;

class GameUITest : public ScreensTest {
 protected:
  Ostwick::GameUI& Hud() { return Get<Ostwick::GameUI>("Hud/Panel"); }
  Views::View& Screen() { return ViewAt("Hud/Panel"); }
  const std::string& Score() { return TextAt("Hud/Panel/Score"); }
  Engine::Text& Count() { return Get<Engine::Text>("Hud/Panel/Entities/Count"); }
  Engine::UiImage& Tick() { return Get<Engine::UiImage>("Hud/Panel/Entities/Tick"); }
  float IconScale() { return At("Hud/Panel/Entities/Icon").GetTransform().LocalScale().x; }
  void Collected(int entities) {
    Storage().SetCurrentEntity(entities);
    Bus().Fire(Ostwick::EntityUpdateSignal{});
  }
};

TEST_F(GameUITest, ItShowsTheStoredLevelAndTheNextCountsTheScoreUpAndHidesOnCompletion) {
  Storage().SetCurrentLevel(4);
  Load("screens/hud");
  EXPECT_TRUE(Screen().IsHidden());

  Bus().Fire(GameSignals::LevelStartSignal{});  // as the pre-game button fires it, with level 0
  EXPECT_EQ(TextAt("Hud/Panel/CurrentLevel"), "4");
  EXPECT_EQ(TextAt("Hud/Panel/NextLevel"), "5");
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(Screen().IsVisible());

  Storage().AddScore(10);
  harness.Step(6);
  EXPECT_GT(Hud().Score(), 0);
  EXPECT_LT(Hud().Score(), 10) << "counting, not jumping";
  Storage().AddScore(10);
  harness.Step(3);
  Storage().AddScore(10);  // three kills within a quarter of a second
  harness.StepSeconds(0.3f);
  EXPECT_EQ(Score(), "30");

  Bus().Fire(Ostwick::ProgressUpdateSignal{0.6f});
  harness.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Get<Views::ProgressIndicator>("Hud/Panel/Bar/Fill").ShownValue(), 0.6f);

  TapPlayfield();
  Level().LevelComplete();
  EXPECT_TRUE(Screen().IsHiding());
  harness.ExpectNoErrors();
}

TEST_F(GameUITest, TheEntityCounterPulsesOnGainsAndGivesWayToTheTickForGoodAtTheTotal) {
  Load("screens/hud");
  EXPECT_FALSE(Tick().Enabled());
  Storage().SetTotalEntities(5);
  Storage().SetCurrentEntity(4);
  Bus().Fire(GameSignals::LevelStartSignal{});
  EXPECT_EQ(Storage().CurrentEntity(), 0) << "reset at the start";

  Collected(0);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(Count().text, "0/5");
  EXPECT_EQ(IconScale(), 1) << "nothing gained, no pulse";

  Collected(2);
  EXPECT_EQ(Count().text, "2/5");
  harness.StepSeconds(0.25f);
  EXPECT_GT(IconScale(), 1.5f) << "swelling towards 2";
  harness.StepSeconds(0.3f);
  EXPECT_NEAR(IconScale(), 1, 0.01f) << "out and back in half a second";

  Collected(5);
  EXPECT_FALSE(Count().Enabled());
  EXPECT_TRUE(Tick().Enabled());
  harness.StepSeconds(0.6f);

  Collected(3);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(IconScale(), 1) << "a loss does not pulse";
  EXPECT_EQ(Count().text, "3/5");
  EXPECT_FALSE(Count().Enabled());
  EXPECT_TRUE(Tick().Enabled());
}

TEST_F(GameUITest, WithoutATickTheCountStillGivesWayAndAFailureLeavesTheHudUp) {
  Load("screens/hud_without_tick");
  Storage().SetTotalEntities(1);
  TapPlayfield();
  harness.StepSeconds(0.3f);
  Collected(1);
  EXPECT_FALSE(Count().Enabled());

  Level().LevelFail();
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(Screen().IsVisible());
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace ShellTesting
