// The debug options panel: entries grouped by category and sorted, drawn as buttons and values when it opens, and
// opened by a quick run of clicks on its opener.
#include "modules/debug_panel/debug_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "modules/debug_panel/option_list.h"
#include "modules/debug_panel/option_registry.h"
#include "modules/debug_panel/tap_opener.h"
#include "tests/support/harness.h"

namespace {

using Strings = std::vector<std::string>;

// Flattens the groups into one list, with "# " marking a category, so a single comparison checks
// grouping and both orders.
Strings Shown(const DebugPanel::OptionList& list) {
  Strings shown;
  for (const auto& group : list.Grouped()) {
    shown.push_back("# " + group.category);
    for (const auto* option : group.options) shown.push_back(option->name);
  }
  return shown;
}

// Tools holds 5, 1 and 1, so it ranks by 1, behind About with 0. Inside it First and Again tie at
// 1 and keep the order they were added in, with Late last.
TEST(OptionListTest, GroupsByCategoryOrderedByTheirSmallestSortNumberAndSortsWithinAGroupStably) {
  DebugPanel::OptionList list;
  list.AddAction("Late", "Tools", 5, [] {});
  list.AddAction("First", "Tools", 1, [] {});
  list.AddValue("Version", "About", 0, [] { return "1"; });
  list.AddAction("Again", "Tools", 1, [] {});
  list.AddValue("Level", "Game", 1, [] { return "3"; });
  EXPECT_EQ(Shown(list), (Strings{"# About", "Version", "# Game", "Level", "# Tools", "First", "Again", "Late"}))
      << "Game and Tools both start at 1: by name";
  EXPECT_TRUE(DebugPanel::OptionList().Grouped().empty());
}

// A panel with an opener button below it, and two options registered through an owner. The tests
// work it by clicking buttons and look up what it draws by scene path.
class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    Engine::SceneObject& root = harness.Object("Debug");
    root.AddComponent<Engine::Canvas>().sortingOrder = 1000;
    panel = &root.AddComponent<DebugPanel::Panel>();
    Engine::SceneObject& opener = harness.Object("Opener", &root);
    opener.AddComponent<Engine::Button>();
    tapOpener = &opener.AddComponent<DebugPanel::TapOpener>();
    tapOpener->panel = *panel;
    openerButton = opener.GetComponent<Engine::Button>();
    // Registers a function that fills a list, not the entries themselves. The value is a function
    // too, so it reads `level` when it is asked.
    harness.App().Service<DebugPanel::OptionRegistry>().Add(owner, [this](DebugPanel::OptionList& list) {
      list.AddAction("Reset", "Tools", 1, [this] { ++resets; });
      list.AddValue("Level", "Game", 0, [this] { return std::to_string(level); });
    });
    harness.Step();
  }

  // Gives null when nothing has that path, which the tests use to check that something isn't
  // drawn.
  Engine::SceneObject* Find(std::string_view path) { return harness.Scene().Find(path); }

  Testing::Harness harness;
  DebugPanel::Panel* panel = nullptr;
  DebugPanel::TapOpener* tapOpener = nullptr;
  Engine::Button* openerButton = nullptr;
  // Its lifetime decides how long the options registered under it are listed, so it has to live as
  // long as the test.
  Engine::Object owner;
  int resets = 0;
  int level = 4;
};

TEST_F(PanelTest, OpeningDrawsAHeaderPerCategoryAButtonPerOperationAndTheValuesAsTheyAreNow) {
  // Changed after registration and before opening, so a text of "4" would mean that the value was
  // taken too early.
  level = 7;
  panel->Open();
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_NE(Find("Debug/Options/Card/Category Game"), nullptr);
  EXPECT_NE(Find("Debug/Options/Card/Category Tools"), nullptr);
  Engine::SceneObject* value = Find("Debug/Options/Card/Level");
  ASSERT_NE(value, nullptr);
  Strings texts;
  for (auto* text : value->GetComponentsInChildren<Engine::Text>()) texts.push_back(text->text);
  EXPECT_EQ(texts, (Strings{"Level", "7"}));

  Engine::SceneObject* reset = Find("Debug/Options/Card/Reset");
  ASSERT_NE(reset, nullptr);
  reset->GetComponent<Engine::Button>()->Click();
  // A second click shows that running an action leaves the button in place and working.
  reset->GetComponent<Engine::Button>()->Click();
  EXPECT_EQ(resets, 2);

  Find("Debug/Options/Card/CLOSE")->GetComponent<Engine::Button>()->Click();
  EXPECT_FALSE(panel->IsOpen());
  // The panel counts as closed at once, but its objects are looked for only after a frame.
  harness.Step();
  EXPECT_EQ(Find("Debug/Options"), nullptr);
  harness.ExpectNoErrors();
}

TEST_F(PanelTest, AnOptionClassThatIsGoneIsNoLongerListed) {
  auto gone = std::make_unique<Engine::Object>();
  harness.App().Service<DebugPanel::OptionRegistry>().Add(
      *gone, [](DebugPanel::OptionList& list) { list.AddAction("Vanished", "Tools", 0, [] {}); });
  // The owner dies before the panel opens, so its entry must be left out while those of the living
  // owner stay.
  gone.reset();
  panel->Open();
  EXPECT_EQ(Find("Debug/Options/Card/Vanished"), nullptr);
  EXPECT_NE(Find("Debug/Options/Card/Reset"), nullptr);
}

TEST_F(PanelTest, OnlyAQuickRunOfClicksOnTheOpenerOpensThePanel) {
  for (int click = 0; click < 3; ++click) {
    openerButton->Click();
    // Clicks at 0, 0.6 and 1.2 seconds are too far apart to make a run.
    harness.StepSeconds(0.6f);
  }
  EXPECT_FALSE(panel->IsOpen()) << "too slow";
  openerButton->Click();
  harness.StepSeconds(0.2f);
  openerButton->Click();
  // The last three clicks, at 1.2, 1.8 and 2.0 seconds, span 0.8 and still don't count. The next
  // one makes 1.8, 2.0 and 2.2, a span of 0.4, which does.
  EXPECT_FALSE(panel->IsOpen());
  harness.StepSeconds(0.2f);
  openerButton->Click();
  EXPECT_TRUE(panel->IsOpen());
  panel->Close();
  harness.Step();
  // Comes one frame after the click that opened the panel, so with the earlier clicks still
  // counted it would complete another quick run.
  openerButton->Click();
  EXPECT_FALSE(panel->IsOpen()) << "a run starts anew after opening";
}

}  // namespace
