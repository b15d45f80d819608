// The currency counter shows the stored currency in short form before the level and after it, hides while it runs,
// and flies a coin from a world point's place on the screen to its icon, crediting the coin's value on arrival.
#include "shell/screens/currency_ui.h"

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {
namespace {

class CurrencyUITest : public ScreensTest {
 protected:
  Views::View& Counter() { return ViewAt("Currency/Panel"); }
  const std::string& Shown() { return TextAt("Currency/Panel/Amount"); }
  /// The coins in flight, oldest first.
  std::vector<Engine::SceneObject*> Coins() {
    std::vector<Engine::SceneObject*> coins;
    for (Engine::SceneObject* child : At("Currency/Panel").Children()) {
      if (child->Name() == "Coin" && !child->IsDestroying()) coins.push_back(child);
    }
    return coins;
  }
};

TEST_F(CurrencyUITest, CoinsFlyFromTheirWorldPointsToTheIconAndEachAddsItsValueOnArrival) {
  Storage().SetCurrency(12345);
  Load("screens/currency");
  EXPECT_EQ(Shown(), "12.3K");
  EXPECT_TRUE(Counter().IsVisible());
  TapPlayfield();
  EXPECT_TRUE(Counter().IsHiding()) << "hidden while the level runs";

  Ear<Ostwick::CurrencyUpdateSignal> updates(Bus());
  const Engine::Vector2 icon = CentreOf("Currency/Panel/Icon");
  Bus().Fire(Ostwick::CurrencyAddPopupSignal{{0, 0, 0}, 100});  // the camera looks at the world's origin
  ASSERT_EQ(Coins().size(), 1u);
  const Engine::Vector3 start = Coins()[0]->GetTransform().Position();
  EXPECT_NEAR(start.x, 540, 0.5f);
  EXPECT_NEAR(start.y, 960, 0.5f);
  harness.Step(10);
  Bus().Fire(Ostwick::CurrencyAddPopupSignal{{1, 1, 0}, 55});
  ASSERT_EQ(Coins().size(), 2u);
  EXPECT_GT(Coins()[1]->GetTransform().Position().x, 540) << "a point to the right starts to the right";

  harness.StepSeconds(0.25f);
  EXPECT_EQ(Storage().Currency(), 12345) << "credited on arrival, not on departure";
  const Engine::Vector3 near = Coins()[0]->GetTransform().Position();
  EXPECT_LT(Engine::Math::Distance(Engine::Vector2(near), icon), Engine::Math::Distance(Engine::Vector2(start), icon));
  harness.StepSeconds(0.1f);
  EXPECT_EQ(Storage().Currency(), 12445);
  EXPECT_EQ(updates.heard.size(), 1u);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(Storage().Currency(), 12500);
  EXPECT_EQ(updates.heard.size(), 2u);
  harness.Step(2);
  EXPECT_TRUE(Coins().empty());
  harness.StepSeconds(0.15f);
  EXPECT_EQ(Shown(), "12.5K") << "counted up to the stored currency";

  Level().LevelFail();
  EXPECT_TRUE(Counter().IsShowing()) << "shown again when the level ends";
  harness.ExpectNoErrors();
}

TEST_F(CurrencyUITest, ALoadShowsTheCurrencyThatThePreviousLevelLeft) {
  Load("screens/currency");
  EXPECT_EQ(Shown(), "0");
  Storage().SetCurrency(999);
  Bus().Fire(Ostwick::LevelLoadSignal{});
  EXPECT_EQ(Shown(), "999");
}

}  // namespace
}  // namespace ShellTesting
