// The shop badge of the pre-game screen pulses while the preferences say a shop item is available, reading them
// again whenever the screen's visibility changes, and the screen hides itself once when the level starts.
#include "shell/screens/pre_game_extended_ui.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/ui_image.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {
namespace {

// Opens the screen with a chosen shop preference. The accessors look their objects up at every
// call, so they stay usable after a test loads the scene again.
class PreGameExtendedTest : public ScreensTest {
 protected:
  // The preference is written before the load because the screen reads it as it starts. Passing no
  // value deletes the key, which keeps "never stored" apart from a stored 0.
  void Open(std::optional<int> itemAvailable) {
    if (itemAvailable) {
      Preferences().SetInt(Ostwick::PreGameExtendedUI::itemAvailableKey, *itemAvailable);
    } else {
      Preferences().DeleteKey(Ostwick::PreGameExtendedUI::itemAvailableKey);
    }
    Load("screens/pre_game_extended");
  }
  Engine::UiImage& Badge() { return Get<Engine::UiImage>("PreGameExtended/Panel/ShopButton/Badge"); }
  float BadgeScale() { return Badge().GetTransform().LocalScale().x; }
  Views::View& Screen() { return ViewAt("PreGameExtended/Panel"); }
};

TEST_F(PreGameExtendedTest, OnlyAStoredOneShowsTheBadgeWhichPulsesFromOneToOnePointTwoEachWayInHalfASecond) {
  // The 2 shows that the value must equal 1, not merely differ from 0. In failure messages -1
  // stands for the missing key.
  for (std::optional<int> hidden : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{2}}) {
    Open(hidden);
    harness.StepSeconds(0.25f);
    EXPECT_FALSE(Badge().Enabled()) << hidden.value_or(-1);
    EXPECT_EQ(BadgeScale(), 1) << hidden.value_or(-1);
  }

  Open(1);
  EXPECT_TRUE(Badge().Enabled());
  harness.StepSeconds(0.25f);
  // Halfway through the first swell a steady pulse would be at 1.1; the loose bounds leave room
  // for easing. The later checks fall at 0.5, 1 and 1.5 seconds: peak, normal size, peak.
  EXPECT_GT(BadgeScale(), 1.05f);
  EXPECT_LT(BadgeScale(), 1.19f);
  harness.StepSeconds(0.25f);
  EXPECT_NEAR(BadgeScale(), 1.2f, 0.01f);
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(BadgeScale(), 1, 0.01f) << "and back";
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(BadgeScale(), 1.2f, 0.01f) << "without end";
}

TEST_F(PreGameExtendedTest, EveryChangeOfVisibilityRestartsThePulseFromItsNormalSize) {
  Open(0);
  // Changing the preference alone must not light the badge; the tap below does, by starting the
  // hide.
  Preferences().SetInt(Ostwick::PreGameExtendedUI::itemAvailableKey, 1);  // the shop made an item available
  harness.StepSeconds(0.25f);
  EXPECT_FALSE(Badge().Enabled()) << "read when the screen starts and when its visibility changes";

  Ear<Ostwick::GameSignals::LevelStartSignal> starts(Bus());
  TapPlayfield();
  ASSERT_EQ(starts.heard.size(), 1u);
  EXPECT_TRUE(Screen().IsHiding());
  EXPECT_TRUE(Badge().Enabled());
  EXPECT_EQ(BadgeScale(), 1) << "restarted in every frame of the hide";
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(Screen().IsHidden());
  harness.StepSeconds(0.25f);
  // Only a lower bound is checked, since the last restart came at some moment during the 0.3
  // seconds of hiding.
  EXPECT_GT(BadgeScale(), 1.05f) << "pulsing again once the screen is still";

  Bus().Fire(Ostwick::GameSignals::LevelStartSignal{});
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(Screen().IsHidden()) << "hidden once, and left so";
}

}  // namespace
}  // namespace ShellTesting
