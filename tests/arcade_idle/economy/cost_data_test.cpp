// Cost tables as content authors them: the four cost curves, filling a table from a curve asset or a drawn curve,
// the mirrored curve, and looking up a level's price.
#include "arcade_idle/economy/cost_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "arcade_idle/economy/cost_calculator.h"
#include "arcade_idle/register_types.h"
#include "engine/scene/assets.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

using ArcadeIdle::Economy::CostCalculator;
using ArcadeIdle::Economy::CostData;
using ArcadeIdle::Economy::LevelCost;

// Checks how cost tables are filled and read, using small content files written to a temporary
// folder. Calculators turn a range of levels into a list of level and cost pairs; a CostData
// stores such a list, taken either from its calculator or from its drawn curve, and keeps the
// curve in step with it. Lookups then read the stored list and not the curve. Each test loads the
// assets it needs by name from a fresh harness.
class CostTables : public testing::Test {
 protected:
  CostTables() {
    std::filesystem::create_directories(content.Path() / "data");
    content.Put("build.json", R"({"scenes": []})");
    content.Put("data/exponential.json", R"({"type": "CostCalculatorExponential"})");
    content.Put("data/soft.json", R"({"type": "CostCalculatorSoftStart"})");
    content.Put("data/linear.json", R"({"type": "CostCalculatorRelativeLinear", "source": "data/exponential"})");
    content.Put("data/hyper.json", R"({"type": "CostCalculatorRelativeHyper", "source": "data/exponential"})");
    // With an offset of -2 level 3 asks the source for level 1, while levels 1 and 2 would fall
    // below the source's first level and cost 0.
    content.Put("data/linear_back.json",
                R"({"type": "CostCalculatorRelativeLinear", "levelOffset": -2, "source": "data/exponential"})");
    content.Put("data/hyper_back.json",
                R"({"type": "CostCalculatorRelativeHyper", "levelOffset": -2, "source": "data/exponential"})");
    content.Put("data/orphan.json", R"({"type": "CostCalculatorRelativeHyper"})");
    content.Put("data/huge.json", R"({"type": "CostCalculatorExponential", "baseCost": 1e30})");
    content.Put("data/costs.json", R"({"type": "CostData", "costCalculator": "data/exponential"})");
    // A straight line of slope 1.1 through (1, 10): 12.2 at level 3.
    content.Put(
        "data/drawn.json",
        R"({"type": "CostData", "levels": [1, 5], "costPerLevelCurve": [[1, 10, 1.1, 1.1], [5, 14.4, 1.1, 1.1]]})");
    // Level 4 is listed twice on purpose, and the range reaches 20 although the last entry is for
    // level 7. The lookup tests rely on both.
    content.Put("data/twice.json", R"({"type": "CostData", "levels": [1, 20],
      "levelCosts": [{"level": 4, "cost": 30}, {"level": 7, "cost": 50}, {"level": 4, "cost": 40}]})");
    content.Put("data/broken.json", R"({"type": "CostData", "levels": [1.5, 20]})");
    // Made only after the files are in place, and the types are registered before the first Load,
    // since the files name their types.
    harness = std::make_unique<Testing::Harness>(Testing::HarnessOptions{.assets = content.Path()});
    ArcadeIdle::RegisterTypes(harness->App().Types());
  }

  template <typename T>
  T& Load(const std::string& name) {
    return *harness->App().GetAssets().Load<T>("data/" + name);
  }

  // Drops the levels so that a table can be compared with a plain list of costs.
  static std::vector<float> Costs(const std::vector<LevelCost>& table) {
    std::vector<float> costs;
    costs.reserve(table.size());
    for (const LevelCost& entry : table) costs.push_back(entry.cost);
    return costs;
  }

  // Declared before the harness, so the harness is destroyed first, while its asset folder still
  // exists.
  Testing::TempFolder content;
  std::unique_ptr<Testing::Harness> harness;
};

TEST_F(CostTables, EachCurveGivesWholeCostsLevelByLevel) {
  struct Case {
    std::string calculator;
    glm::ivec2 levels;
    std::vector<float> costs;
  };
  // In the soft curve each cost adds to the one before: 37, 37 + 67 = 104, 104 + 121 = 225. Asked
  // from level 3, the sum begins there with 121, so the same level costs 225 or 121 depending on
  // where the range starts.
  const Case cases[] = {
      {"exponential", {1, 5}, {67, 82, 100, 121, 148}},
      {"soft", {1, 5}, {37, 104, 225, 445, 845}},
      {"soft", {3, 5}, {121, 341, 741}},  // the running sum restarts at the range's first level
      {"linear", {1, 3}, {1092, 1334, 1630}},
      {"hyper", {1, 5}, {5, 10, 15, 20, 25}},
      {"linear_back", {1, 4}, {0, 0, 67, 82}},  // the source is asked from level 1 only
      {"hyper_back", {1, 4}, {0, 0, 3, 6}},
  };
  for (const auto& [calculator, levels, costs] : cases) {
    const auto table = Load<CostCalculator>(calculator).GetLevelCosts(levels);
    EXPECT_EQ(Costs(table), costs) << calculator << " from " << levels.x;
    ASSERT_EQ(table.size(), costs.size()) << calculator;
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].level, levels.x + static_cast<int>(i));
  }
  // The first five costs rise by 5 a level, which would give 100 at level 20; the curve is steeper
  // than that further on.
  EXPECT_EQ(Load<CostCalculator>("hyper").GetLevelCosts({1, 20}).back().cost, 132);
  harness->ExpectNoErrors();
}

TEST_F(CostTables, ACostTooLargeForAnIntegerSaturates) {
  const auto table = Load<CostCalculator>("huge").GetLevelCosts({1, 2});
  // INT_MAX is 2147483647, which a float can only hold as 2147483648, so the expected value goes
  // through the same conversion.
  EXPECT_EQ(Costs(table), (std::vector<float>{static_cast<float>(INT_MAX), static_cast<float>(INT_MAX)}));
}

TEST_F(CostTables, ARelativeCurveWithoutASourceLogsAndGivesNothing) {
  EXPECT_TRUE(Load<CostCalculator>("orphan").GetLevelCosts({1, 20}).empty());
  EXPECT_TRUE(harness->Logged("a relative cost calculator needs a source"));
}

TEST_F(CostTables, UseCalculatorFillsTheRangeAndMirrorsItIntoTheCurve) {
  CostData& costs = Load<CostData>("costs");
  // An old entry that has to be gone afterwards: the table is replaced, not added to. The asset
  // sets no levels, so the 20 entries come from the default range.
  costs.levelCosts = {{99, 1}};
  costs.UseCalculator();
  ASSERT_EQ(costs.LevelCosts().size(), 20u);
  EXPECT_EQ(costs.LevelCosts().front(), (LevelCost{1, 67}));
  EXPECT_EQ(costs.LevelCosts().back(), (LevelCost{20, 2969}));
  ASSERT_EQ(costs.CostPerLevelCurve().Length(), 20u);
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(costs.CostPerLevelCurve().Keys()[i].time, static_cast<float>(costs.LevelCosts()[i].level));
    EXPECT_EQ(costs.CostPerLevelCurve().Keys()[i].value, costs.LevelCosts()[i].cost);
  }
  EXPECT_EQ(costs.GetCostOfLevel(5), 148);
}

TEST_F(CostTables, UseCurveTakesEachLevelToItsCeiling) {
  CostData& drawn = Load<CostData>("drawn");
  drawn.UseCurve();
  // The line gives 10, 11.1, 12.2, 13.3 and 14.4 for levels 1 to 5, and each is rounded up.
  EXPECT_EQ(Costs(drawn.LevelCosts()), (std::vector<float>{10, 12, 13, 14, 15}));
  EXPECT_EQ(drawn.GetCostOfLevel(3), 13);
  // The rounded costs are written back over the drawn curve. Its two keys become five, and level 3
  // now reads 13 where it read 12.2.
  ASSERT_EQ(drawn.CostPerLevelCurve().Length(), 5u);
  EXPECT_EQ(drawn.CostPerLevelCurve().Evaluate(3), 13);
}

TEST_F(CostTables, LooksUpTheFirstEntryOfALevel) {
  const CostData& twice = Load<CostData>("twice");
  EXPECT_EQ(twice.GetCostOfLevel(4), 30);
  EXPECT_TRUE(twice.HasCost(7));
  // Checked before the failing lookup, so it covers only the two good ones. Level 5 lies between
  // the entries for 4 and 7 and still throws, as costs are not interpolated.
  harness->ExpectNoErrors();
  EXPECT_THROW(twice.GetCostOfLevel(5), std::out_of_range);
}

TEST_F(CostTables, HasCostLogsALevelItLacks) {
  const CostData& twice = Load<CostData>("twice");
  // The limit is the end of the levels range, 20, and not the last entry's level, 7. Level 8 is
  // inside the range but has no entry, so it gets the other message.
  EXPECT_FALSE(twice.HasCost(21));
  EXPECT_TRUE(harness->Logged("level 21 is above the last level 20"));
  EXPECT_FALSE(twice.HasCost(8));
  EXPECT_TRUE(harness->Logged("The specified level is not found on CostData"));
}

TEST_F(CostTables, ALevelRangeOfFractionsIsAContentFault) {
  try {
    Load<CostData>("broken");
    // Without this a load that throws nothing would pass the test.
    ADD_FAILURE() << "loaded";
  } catch (const Engine::ContentFault& fault) {
    EXPECT_NE(std::string(fault.what()).find("levels"), std::string::npos) << fault.what();
  }
}

}  // namespace
