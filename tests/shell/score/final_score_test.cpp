// The final score panel grows in, counts the entities and the score up, then bursts one coin for every ten points
// (at most twenty) that fly one by one to the currency icon, each landing with a pulse of the icon and a vibration;
// the row of stars fills one star after another, as many as there are.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/device/native_bridge.h"
#include "framework/native/native_plugin.h"
#include "modules/injection/installer.h"
#include "shell/score/final_score_ui.h"
#include "shell/score/star.h"
#include "shell/score/star_manager.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {
namespace {

/// What a level's installer would do for a row of stars: binds each star of the scene, in the scene's order.
class StarInstaller final : public Injection::ComponentInstaller {
 public:
  void InstallBindings(Injection::Container& container) override {
    for (Engine::SceneObject* root : container.Hierarchy()->RootObjects()) {
      for (Ostwick::Star* star : root->GetComponentsInChildren<Ostwick::Star>(true)) {
        container.Bind<Ostwick::IStar>().ToInstance(*star);
      }
    }
  }
};

class FinalScoreTest : public ScreensTest {
 protected:
  FinalScoreTest() {
    App().Types().Register<StarInstaller>("Test.StarInstaller");
    // A phone with a vibrator, which notes each vibration.
    App().Service<Vexmoor::Native::NativePlugin>();
    App()
        .Service<Engine::NativeBridge>()
        .DefineClass(std::string(Vexmoor::Native::NativePlugin::hapticClass))
        .DefineInstance("Instance")
        .Define("hapticSupported", [](const Engine::ValueArray&) { return Engine::Value(true); })
        .Define("vibrate",
                [this](const Engine::ValueArray&) {
                  ++vibrations;
                  return Engine::Value();
                })
        .Define("hapticCancel", [](const Engine::ValueArray&) { return Engine::Value(); });
    Load("screens/score");
    App().Service<Engine::UiSystem>().UpdateLayout();
  }

  Ostwick::FinalScoreUI& Panel() { return Get<Ostwick::FinalScoreUI>("Score/Panel"); }
  float Scale(const std::string& path) { return At(path).GetTransform().LocalScale().x; }
  float Fill(int star) { return Get<Engine::UiImage>("Score/Stars/Star" + std::to_string(star) + "/Fill").fillAmount; }

  /// Steps until the panel has shown and every coin has landed; the number of coins that landed.
  std::size_t Landings() {
    Ear<Ostwick::CurrencyUpdateSignal> landed(Bus());
    harness.StepSeconds(3.5f);
    return landed.heard.size();
  }

  int vibrations = 0;
};

TEST_F(FinalScoreTest, OneCoinBurstsForEveryTenPointsUpToTwentyAndTheCallerIsToldEitherWay) {
  struct Case {
    int score;
    std::size_t coins;
  };
  for (const Case& c : {Case{95, 9}, Case{250, 20}, Case{7, 0}}) {
    int told = 0;
    Panel().Prepare(3, c.score);
    Panel().Show([&] { ++told; });
    EXPECT_EQ(Landings(), c.coins) << c.score;
    EXPECT_EQ(told, 1) << c.score;
    EXPECT_EQ(TextAt("Score/Panel/Score"), std::to_string(c.score));
  }
  Ear<Ostwick::CurrencyUpdateSignal> updates(Bus());
  Panel().CollectCoins(100, 0);
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(updates.heard.empty()) << "a coin scale of 0 bursts nothing";
  EXPECT_EQ(Storage().Currency(), 0) << "the coins are for show";
  harness.ExpectNoErrors();
}

TEST_F(FinalScoreTest, ThePanelGrowsInCountsUpFromZeroAndItsCoinsLandOneByOneOnTheIcon) {
  Panel().Prepare(7, 60);
  EXPECT_EQ(TextAt("Score/Panel/Entities"), "x0");
  EXPECT_EQ(Scale("Score/Panel"), 0);
  Panel().Show(nullptr);
  harness.StepSeconds(0.5f);
  EXPECT_GT(Scale("Score/Panel"), 0);
  EXPECT_LT(Scale("Score/Panel"), 1);
  harness.StepSeconds(0.6f);
  EXPECT_GT(Panel().EntityScore(), 0);
  EXPECT_LT(Panel().EntityScore(), 7) << "counting, not jumping";

  float iconPeak = 1;
  int landingFrames = 0;
  Ear<Ostwick::CurrencyUpdateSignal> landed(Bus());
  for (int frame = 0; frame < 150; ++frame) {
    const std::size_t before = landed.heard.size();
    harness.Step();
    landingFrames += landed.heard.size() > before ? 1 : 0;
    iconPeak = std::max(iconPeak, Scale("Score/Icon"));
  }
  EXPECT_EQ(TextAt("Score/Panel/Entities"), "x7");
  EXPECT_EQ(TextAt("Score/Panel/Score"), "60");
  ASSERT_EQ(landed.heard.size(), 6u);
  EXPECT_GT(landingFrames, 1) << "each coin has a delay of its own";
  EXPECT_GT(iconPeak, 1.2f) << "the icon swells at a landing";
  EXPECT_EQ(Scale("Score/Icon"), 1);
  EXPECT_GE(vibrations, 1) << "a landing vibrates, as often as the device's own pause allows";

  Panel().SetEntityScore(2);
  Panel().Show(nullptr);  // without Prepare: from what is shown to the last targets
  harness.StepSeconds(1.1f);
  EXPECT_GE(Panel().EntityScore(), 2);
  EXPECT_LT(Panel().EntityScore(), 7);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(Panel().EntityScore(), 7);
}

TEST_F(FinalScoreTest, StarsFillOneAfterAnotherAndStopAtTheLastThereIs) {
  auto& stars = Get<Ostwick::StarManager>("Score/Stars");
  EXPECT_EQ(Fill(1), 0) << "empty from the start";
  stars.ShowStars(0, 0.5f);
  harness.StepSeconds(0.6f);
  EXPECT_EQ(Fill(1), 0);

  stars.ShowStars(5, 0.5f);  // more than the row holds
  harness.StepSeconds(0.25f);
  EXPECT_GT(Fill(1), 0);
  EXPECT_LT(Fill(1), 1);
  EXPECT_NE(Scale("Score/Stars/Star1/Fill"), 1) << "punched as it fills";
  EXPECT_EQ(Fill(2), 0) << "the next waits for this one";
  harness.StepSeconds(0.5f);
  EXPECT_EQ(Fill(1), 1);
  EXPECT_GT(Fill(2), 0);
  EXPECT_EQ(Fill(3), 0);
  harness.StepSeconds(1.5f);
  EXPECT_EQ(Fill(3), 1);
  harness.ExpectNoErrors();

  At("Score/Stars").SetActive(false);
  Get<Ostwick::StarManager>("Score/Stars").ShowStars(1, 0.5f);  // nothing while inactive
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace ShellTesting
