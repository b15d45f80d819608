// A scene's stats: the holder resets and saves them, and an upgrade row prices and buys their levels in wood from
// the player's storage.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arcade_idle/economy/cost_data.h"
#include "arcade_idle/stats/resource_currency_provider.h"
#include "arcade_idle/stats/stat.h"
#include "arcade_idle/stats/stat_entity.h"
#include "arcade_idle/stats/stat_holder_view.h"
#include "arcade_idle/stats/stats_holder.h"
#include "arcade_idle/stats/stats_holder_saver.h"
#include "engine/scene/records.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::CurrencyProvider::ResourceCurrencyProvider;
using ArcadeIdle::Economy::CostData;
using ArcadeIdle::Stats::Stat;
using ArcadeIdle::Stats::StatEntity;
using ArcadeIdle::Stats::StatHolderView;
using ArcadeIdle::Stats::StatsHolder;
using ArcadeIdle::Stats::StatsHolderSaver;
using Engine::Ref;

// Adds stats, price tables and the parts of an upgrade row to the resource trigger fixture, which
// supplies the level, the storage and the wood and ore resources.
class Stats : public TriggerTesting::ResourceTriggerTest {
 protected:
  Stats() {
    // The current value 9 differs from the default 5 on purpose, so that a reset can be told from
    // a plain load.
    content.Put("data/speed.json", R"({"type": "Stat", "defaultValue": 5, "currentValue": 9})");
    content.Put("data/range.json", R"({"type": "Stat", "defaultValue": 2, "increaseByEachLevel": 0.5})");
    content.Put("data/power.json", R"({"type": "Stat", "defaultValue": 1})");
    // A price belongs to the level the stat is at, not the one being bought: at level 1 the player
    // pays 10 to reach level 2.
    content.Put("data/prices.json", R"({"type": "CostData", "levelCosts": [
      {"level": 1, "cost": 10}, {"level": 2, "cost": 20}, {"level": 3, "cost": 30}]})");
    content.Put("data/first_only.json", R"({"type": "CostData", "levelCosts": [{"level": 1, "cost": 10}]})");
    content.Put("data/free.json", R"({"type": "CostData", "levelCosts": [{"level": 1, "cost": 0}]})");
    BindStorage();
  }

  // The storage is bound in the level's own container, so a new level needs the binding again
  // before any row or provider is made.
  void RestartLevel() {
    ResourceTriggerTest::RestartLevel();
    BindStorage();
  }

  // Loads by short name. Repeated calls give the same shared asset, which lets a test change a
  // stat and read it back through another call.
  template <typename T>
  Ref<T> Data(const std::string& name) {
    return App().GetAssets().Load<T>("data/" + name);
  }

  // Fields are filled after the component is added, and no frame is stepped here. A test that asks
  // CanBuy directly steps one itself first.
  ResourceCurrencyProvider& WoodProvider(const std::string& prices) {
    auto& provider = level->CreateObject("Wood currency").AddComponent<ResourceCurrencyProvider>();
    provider.costData = Data<CostData>(prices);
    provider.resourceCurrency = *wood;
    return provider;
  }

  /// An upgrade row for stat, priced in wood, whose parts are found through its fields.
  StatHolderView& Row(Ref<Stat> stat, const std::string& prices) {
    ResourceCurrencyProvider& provider = WoodProvider(prices);
    // The row stays inactive while its fields are filled, then is activated and given one frame,
    // so its first drawing already sees the stat, the provider and all its parts.
    Engine::SceneObject& object = Inactive("Row");
    auto& row = object.AddComponent<StatHolderView>();
    row.stat = std::move(stat);
    row.currencyProvider = provider;
    row.statImage = level->CreateObject("Icon", &object).AddComponent<Engine::UiImage>();
    row.statNameText = level->CreateObject("Name", &object).AddComponent<Engine::Text>();
    row.statLevelText = level->CreateObject("Level", &object).AddComponent<Engine::Text>();
    row.upgradeText = level->CreateObject("Price", &object).AddComponent<Engine::Text>();
    row.upgradeCurrencyImage = level->CreateObject("Currency", &object).AddComponent<Engine::UiImage>();
    row.upgradeButton = level->CreateObject("Buy", &object).AddComponent<Engine::Button>();
    object.SetActive(true);
    harness.Step();
    return row;
  }

  StatsHolder& Holder(std::vector<Ref<Stat>> stats) {
    Engine::SceneObject& object = Inactive("Stats");
    // The same key is used by the test that prepares a saved list by hand; the two must match. As
    // with a row, everything is assigned while the object is inactive.
    object.AddComponent<StatsHolderSaver>().key = "stats";
    auto& holder = object.AddComponent<StatsHolder>();
    holder.stats = std::move(stats);
    object.SetActive(true);
    // The reset to defaults and the restoring of saved values are both done by the end of this
    // frame, so callers can check the stats straight away.
    harness.Step();
    return holder;
  }

  int Lines(std::string_view fragment) {
    int count = 0;
    // Adds the comparison result as 0 or 1, so a line that holds the fragment twice still counts
    // once.
    for (const auto& line : App().GetLog().Lines()) count += line.text.find(fragment) != std::string::npos;
    return count;
  }

 private:
  // Makes the player's storage available for injection to the objects of this level.
  void BindStorage() {
    App().Service<Injection::Injector>().ContainerOf(*level)->Bind<ArcadeIdle::Player::PlayerStorage>().ToInstance(
        *storage);
  }
};

TEST_F(Stats, ARowBuysTheNextLevelWithExactlyItsPrice) {
  Ref<Stat> speed = Data<Stat>("speed");
  // Brings the authored value of 9 back to 5, which is level 1. At 9 the stat would be at level 5,
  // for which the table has no price.
  speed->SetToDefault();
  Hold(*wood, 9);
  StatHolderView& row = Row(speed, "prices");
  EXPECT_EQ(row.statNameText->text, "speed");
  EXPECT_EQ(row.statLevelText->text, "Lvl 1");
  EXPECT_EQ(row.upgradeText->text, "10");
  EXPECT_FALSE(row.upgradeButton->interactable) << "one unit short";

  // Hold adds to what is there, so 9 + 1 meets the price of 10 exactly. No frame is stepped, so
  // the button has to react to the storage change itself.
  Hold(*wood, 1);
  EXPECT_TRUE(row.upgradeButton->interactable) << "a change of the storage re-evaluates the button";
  row.upgradeButton->Click();
  EXPECT_EQ(Held(*wood), 0);
  EXPECT_EQ(speed->CurrentValue(), 6);
  EXPECT_EQ(row.statLevelText->text, "Lvl 2");
  EXPECT_EQ(row.upgradeText->text, "20");
  EXPECT_FALSE(row.upgradeButton->interactable);

  // One click at level 2 costs 20 and leaves 30. A second handler left over from the first
  // purchase would also pay the 30 for level 3, ending at level 4 with no wood.
  Hold(*wood, 50);
  row.upgradeButton->Click();
  EXPECT_EQ(row.statLevelText->text, "Lvl 3") << "the row holds one click handler";
  EXPECT_EQ(Held(*wood), 30);
  harness.ExpectNoErrors();
}

// Plenty of wood remains after the first purchase, 100 - 10 = 90, so only the missing price for
// level 2 can stop the second one.
TEST_F(Stats, ALevelTheTableLacksShowsNoPriceAndCannotBeBought) {
  Ref<Stat> speed = Data<Stat>("speed");
  speed->SetToDefault();
  Hold(*wood, 100);
  StatHolderView& row = Row(speed, "first_only");
  row.upgradeButton->Click();
  EXPECT_EQ(row.statLevelText->text, "Lvl 2");
  EXPECT_EQ(row.upgradeText->text, "");
  EXPECT_FALSE(row.upgradeButton->interactable);
  row.upgradeButton->Click();
  EXPECT_EQ(speed->CurrentValue(), 6) << "no second purchase";
  EXPECT_EQ(Held(*wood), 90);
}

// Seven significant digits are kept: 12345678 is rounded to 1.234568 and gets an exponent of at
// least two digits, while 2969 and 2.5 stay plain. The sign of the exponent is written out.
TEST_F(Stats, APriceReadsAsTheCostInTheGeneralFormOfAFloat) {
  content.Put("data/odd.json", R"({"type": "CostData", "levelCosts": [
    {"level": 1, "cost": 2969}, {"level": 2, "cost": 2.5}, {"level": 3, "cost": 12345678}, {"level": 4, "cost": 1e9}]})");
  ResourceCurrencyProvider& provider = WoodProvider("odd");
  const std::vector<std::pair<int, std::string>> cases = {{1, "2969"}, {2, "2.5"}, {3, "1.234568E+07"}, {4, "1E+09"}};
  for (const auto& [level, text] : cases) EXPECT_EQ(provider.GetCostString(level), text) << level;
}

TEST_F(Stats, ACurrencyTheStorageHasNoEntryForCannotBuyWhateverThePrice) {
  ResourceCurrencyProvider& provider = WoodProvider("free");
  harness.Step();
  // The storage now holds something, but has no entry for wood, so even a price of 0 is refused.
  Hold(*ore, 5);
  EXPECT_FALSE(provider.CanBuy(1));
  // Adding 0 creates the entry without adding any wood. The price of 0 is then covered by the 0
  // held, which shows that the entry itself makes the difference.
  Hold(*wood, 0);
  EXPECT_TRUE(provider.CanBuy(1));
}

TEST_F(Stats, TheHolderResetsItsStatsAndTheirValuesSurviveARestart) {
  StatsHolder& holder = Holder({Data<Stat>("speed"), Data<Stat>("range")});
  EXPECT_EQ(Data<Stat>("speed")->CurrentValue(), 5) << "reset from the authored 9 to the default";
  Data<Stat>("speed")->Upgrade();
  Data<Stat>("range")->Upgrade();
  // One increase each: 5 + 1 and 2 + 0.5. The entities hold only values, in the order of the
  // holder's stats.
  EXPECT_EQ(holder.GetEntity(), (std::vector<StatEntity>{{6}, {2.5f}}));

  // The test steps no frame between the upgrades and this restart, so the values must reach the
  // record without waiting for one. The old holder must not be used from here on, and the stats
  // are loaded anew.
  RestartLevel();
  Holder({Data<Stat>("speed"), Data<Stat>("range")});
  EXPECT_EQ(Data<Stat>("speed")->CurrentValue(), 6);
  EXPECT_EQ(Data<Stat>("range")->CurrentValue(), 2.5f);
  harness.ExpectNoErrors();
}

TEST_F(Stats, ASavedListShorterThanTheStatsRestoresWhatItHas) {
  // Saved before the holder exists, since it restores in its first frame. The entries go by
  // position: 7 to speed and 3 to range, while power finds none and keeps its default of 1.
  Engine::SaveRecord(App(), "stats", std::vector<StatEntity>{{7}, {3}});
  Holder({Data<Stat>("speed"), Data<Stat>("range"), Data<Stat>("power")});
  EXPECT_EQ(Data<Stat>("speed")->CurrentValue(), 7);
  EXPECT_EQ(Data<Stat>("range")->CurrentValue(), 3);
  EXPECT_EQ(Data<Stat>("power")->CurrentValue(), 1);
  // The shortfall is reported once for the whole list, not once per missing stat or per frame.
  EXPECT_EQ(Lines("Amount of stats is more than the saved amount of stats. Did you add a stat after saving the game "
                  "progress?"),
            1);
}

}  // namespace
