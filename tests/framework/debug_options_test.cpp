// The framework's entries in the debug options panel, and the frame-rate overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "framework/debug/debug_panel_options.h"
#include "framework/debug/show_fps.h"
#include "framework/save/save_system_json.h"
#include "framework/services/service_locator.h"
#include "modules/debug_panel/option_registry.h"
#include "tests/framework/framework_fixture.h"
#include "tests/support/temp_folder.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::DebugPanelOptions;
using Vexmoor::Lite::Utils::ISaveSystem;
using Vexmoor::Lite::Utils::SaveMode;
using Vexmoor::Lite::Utils::SaveSystemJson;

// Exercises the debug panel entries and the frame-rate overlay, each against a running
// application. The panel tests reach the entries' service through the fixture's application and
// judge it by the log lines it leaves and the bytes of the save file. The overlay tests build
// their own application with a fixed frame time, so the rate shown after a given number of frames
// can be worked out by hand.
class DebugOptionsTest : public FrameworkTest {
 protected:
  DebugPanelOptions& Options() { return App().Service<DebugPanelOptions>(); }
  // Counts log lines whose whole text equals the argument, over the whole run so far, so a later
  // check sees earlier warnings too.
  int Lines(std::string_view text) {
    int count = 0;
    for (const auto& line : App().GetLog().Lines()) count += line.text == text ? 1 : 0;
    return count;
  }
};

TEST_F(DebugOptionsTest, ThePanelListsTheEntriesByCategoryAndSortNumber) {
  // The result is dropped; the call only makes sure the service has been resolved before the
  // registry is collected.
  Options();
  const DebugPanel::OptionList list = App().Service<DebugPanel::OptionRegistry>().Collect();
  std::vector<std::string> shown;
  for (const auto& group : list.Grouped()) {
    shown.push_back("# " + group.category);
    for (const auto* option : group.options) shown.push_back(option->name + (option->invoke ? "()" : ""));
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"# Framework Lite Utils", "VersionNumber", "BuildNumber", "RemoveAllSavedData()",
                                      "# Analytics Utils", "SendGameStartEvent()", "SendGameCompletedEvent()",
                                      "SendGameFailedEvent()", "SendCustomEvent()", "SendCustomEventWithValue()"}));
  // This loop passes over names it does not know and would pass on an empty list; the comparison
  // above is what proves both entries are there.
  for (const auto& option : list.Options()) {
    if (option.name == "VersionNumber") {
      EXPECT_EQ(option.read(), App().Device().Version());
    } else if (option.name == "BuildNumber") {
      EXPECT_EQ(option.read(), "1");
    }
  }
}

TEST_F(DebugOptionsTest, AnAnalyticsEntryWithNoManagerOnlyWarns) {
  Options().SendGameStartEvent();
  Options().SendCustomEventWithValue();
  EXPECT_EQ(Lines("Analytics manager not found"), 2);
}

TEST_F(DebugOptionsTest, RemovingAllSavedDataLeavesOnlyTheReservedMembersOfTheStoreHandedIn) {
  SaveSystemJson store(App(), "SaveData", true, 1, true);
  store.InitSaveData();
  store.SetValue<bool>("Settings:AudioOn", false, SaveMode::Force);
  store.SetValue<int>("Score", 12, SaveMode::Force);
  // Has to come before the removal: with no store handed in, the entry turns to the service
  // locator, as the next test shows.
  DebugPanelOptions::AddFrameworkLiteDependencies(store);
  Options().RemoveAllSavedData();
  // The two forced writes took the counter to 1; removal drops the counter as well, so the write
  // it causes begins again at 0.
  EXPECT_EQ(File("SaveData"), R"({"_timestamp":"12/18/2026 09:42:11","_v":"0"})");
  EXPECT_FALSE(store.HasKey("Score"));
}

TEST_F(DebugOptionsTest, RemovingAllSavedDataFallsBackOnTheLocatorAndWarnsWhenItHasNoStore) {
  Options().RemoveAllSavedData();
  EXPECT_EQ(Lines("Service of type Vexmoor::Lite::Utils::ISaveSystem not found!"), 1);
  EXPECT_EQ(Lines("Save system not found"), 1);
  EXPECT_EQ(File("SaveData"), "") << "nothing written";

  SaveSystemJson store(App(), "SaveData", false);
  store.InitSaveData();
  store.SetValue<int>("Score", 12, SaveMode::Force);
  Vexmoor::Lite::AntiPattern::ServiceLocator::Instance().RegisterService<ISaveSystem>(store);
  // The same service now finds the store, so the earlier failure was not remembered. The warning
  // count below stays at 1 because this call adds none.
  Options().RemoveAllSavedData();
  EXPECT_FALSE(store.HasKey("Score"));
  EXPECT_EQ(Lines("Save system not found"), 1);
}

/// An Application whose frames each last 0.02 s of unscaled time.
class ShowFpsTest : public ::testing::Test {
 protected:
  ShowFpsTest()
      : app(Engine::ApplicationOptions{.dataFolder = _data.Path(), .fixedFrameTime = 0.02, .echoLog = false}) {
    // Stepped before the overlay exists, so that the frame of no time does not enter its first
    // mean.
    app.Step();  // the first frame of a run takes no time
    Engine::SceneObject& object = app.Scenes().CreateScene("overlay").CreateObject("Fps");
    text = &object.AddComponent<Engine::Text>();
    text->text = "--";
    fps = &object.AddComponent<Vexmoor::GameName::ShowFps>();
    fps->fpsText = *text;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) app.Step();
  }

 private:
  // Declared ahead of the application because members are built in this order: the path must exist
  // when the application is made, and the folder must outlive it.
  Testing::TempFolder _data;

 protected:
  Engine::Application app;
  Engine::Text* text = nullptr;
  Vexmoor::GameName::ShowFps* fps = nullptr;
};

TEST_F(ShowFpsTest, ShowsTheTruncatedRateOfTheMeanFrameTimeEveryGranularityFrames) {
  Step(20);
  EXPECT_EQ(text->text, "--") << "nothing before the first twenty frames are in";
  // The 21st frame shows the mean of the twenty before it, 1 / 0.02 = 50, and itself opens the
  // next window.
  Step(1);
  EXPECT_EQ(text->text, "50");
  app.GetTime().SetTimeScale(0.875f);  // 0.0175 s of game time a frame
  Step(19);
  EXPECT_EQ(text->text, "50");
  // The mean is (0.02 + 19 × 0.0175) / 20 = 0.017625 s, a rate of 56.7. Truncating gives 56 where
  // rounding would give 57.
  Step(1);
  // The window that just ended still held the first frame of the new scale.
  EXPECT_EQ(text->text, "56");
  Step(20);
  EXPECT_EQ(text->text, "57");
}

TEST_F(ShowFpsTest, FramesOfNoTimeKeepTheTextAndAGranularityBelowOneCountsAsOne) {
  Step(21);
  ASSERT_EQ(text->text, "50");
  app.GetTime().SetTimeScale(0);
  // The window holds frame 21 at 0.02 s and nineteen frames of zero, so the mean is 0.001 s and
  // the rate 1000.
  Step(20);
  ASSERT_EQ(text->text, "1000") << "one frame of 0.02 s among twenty";
  Step(20);
  EXPECT_EQ(text->text, "1000") << "twenty frames of no time";
  app.GetTime().SetTimeScale(1);
  fps->granularity = 0;
  // Three steps are needed: the first still looks at a frame of no time and keeps the old text,
  // and the next two each see one frame of 0.02 s.
  Step(3);
  EXPECT_EQ(text->text, "50");
  app.GetTime().SetTimeScale(0.5f);
  Step(2);
  EXPECT_EQ(text->text, "100") << "refreshed every frame from the one frame before";
}

}  // namespace
}  // namespace FrameworkTesting
