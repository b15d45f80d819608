// The framework's sample scenes, opened by name as an author opens them and used only through the pointer: each
// one's lines in the log, each button pressed; the reactive sample's scene ending while its worker thread still
// works; and the debug options panel opened by three quick taps in level 1 without starting the level.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/samples/sample_reactive_user.h"
#include "modules/debug_panel/debug_panel.h"
#include "modules/injection/injector.h"
#include "shell/level/level_manager.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

using Strings = std::vector<std::string>;

/// The shipped game composed as main composes it for a scene opened by name.
class FrameworkSamplesTest : public ::testing::Test {
 protected:
  // Composes the game but loads no scene, so that every test opens its own and a test of level 1
  // can share the fixture with the samples.
  FrameworkSamplesTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets()}) {
    Engine::Application& app = App();
    Testing::ComposeGame(app);
    Testing::StartForSceneByName(app);
  }

  Engine::Application& App() { return harness.App(); }

  // The active scene's name is compared with the whole path asked for. A failed ASSERT leaves this
  // function only, and the calling test goes on.
  void Open(std::string_view scene) {
    App().Scenes().LoadScene(std::string(scene));
    harness.Step(2);
    ASSERT_EQ(App().Scenes().ActiveScene()->Name(), scene);
  }

  /// Where an object of the active scene (or of the one that survives loads) lies on the screen, in pixels.
  Engine::Vector2 CentreOf(std::string_view path) {
    // Without this the corners could be those of a layout from before the last change, and the
    // press would land beside the control.
    App().Service<Engine::UiSystem>().UpdateLayout();
    Engine::SceneObject* object = App().Scenes().ActiveScene()->Find(path);
    // The active scene wins when both hold the path; the debug panel is found only through this
    // second look, as it lives in the scene that survives loads.
    if (object == nullptr) object = App().PersistentScene().Find(path);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the caller gets (-1, -1), a point outside the screen.
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) return {-1, -1};
    const auto corners = object->GetComponent<Engine::RectTransform>()->WorldCorners();
    return (Engine::Vector2(corners[0]) + Engine::Vector2(corners[2])) / 2.0f;
  }

  // Down and up are seen in separate frames, so a tap costs two frames; three taps in a row take
  // six.
  void Tap(Engine::Vector2 at) {
    App().GetPointer().Push({Engine::PointerAction::Down, at});
    harness.Step();
    App().GetPointer().Push({Engine::PointerAction::Up, at});
    harness.Step();
  }
  void Press(std::string_view path) { Tap(CentreOf(path)); }

  /// The log lines from the index-th on that hold fragment.
  int Count(std::string_view fragment, std::size_t from = 0) {
    // Matches the fragment anywhere in a line, and counts lines, not occurrences. A start index at
    // or past the end of the log gives 0.
    int count = 0;
    const auto& lines = App().GetLog().Lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
      if (lines[i].text.find(fragment) != std::string::npos) ++count;
    }
    return count;
  }
  std::size_t LineCount() { return App().GetLog().Lines().size(); }
  /// The lines holding fragment, in order.
  Strings Matching(std::string_view fragment) {
    Strings found;
    for (const auto& line : App().GetLog().Lines()) {
      if (line.text.find(fragment) != std::string::npos) found.push_back(line.text);
    }
    return found;
  }

  Testing::Harness harness;
};

TEST_F(FrameworkSamplesTest, TheLiteSampleLogsItsSaveStoreFactoryAndReactiveLines) {
  Open("samples/framework_lite");
  // The whole list is compared, so an extra line, a missing one or a changed order fails as surely
  // as a wrong text.
  EXPECT_EQ(Matching("[SampleSaveSystemUser]"), (Strings{"[SampleSaveSystemUser]: Logger is working/bind correctly",
                                                         "[SampleSaveSystemUser]: Sample boolean saved:True",
                                                         "[SampleSaveSystemUser]: Sample boolean get: True",
                                                         "[SampleSaveSystemUser]: Sample boolean is saved: False"}));
  EXPECT_EQ(Count("Behaviour monster hits"), 1);
  EXPECT_EQ(Count("Behaviour monster heals: 50"), 1);
  EXPECT_EQ(Count("Hero heals at speed: 5"), 1);
  EXPECT_EQ(Count("Hero Current health: 120"), 1);
  EXPECT_NE(App().Scenes().ActiveScene()->Find("Enemies/SampleSpawnableBehaviourMonster"), nullptr)
      << "the factory puts its monster under Enemies";
  EXPECT_EQ(Count("[SampleReactiveUser]: Sample Message broker received: 1000 asdfg"), 1);
  EXPECT_EQ(Count("[SampleReactiveUser]: Observing local subject, received event: 5"), 1);
  EXPECT_EQ(Count("[SampleReactiveUser]: Observing local action, received event"), 1);

  // The 0.05 seconds beyond three let the three-second timers and the third tick of each interval
  // pass, but no fourth tick.
  harness.StepSeconds(3.05f);
  // Test2 is heard by both subscriptions, so its timer and interval run twice.
  EXPECT_EQ(Count("Showed this after 3 seconds: Test1"), 1);
  EXPECT_EQ(Count("Showed this after 3 seconds: Test2"), 2);
  // Three ticks for the one subscription that hears Test1; Test2 has two, which makes six.
  EXPECT_EQ(Count("event from message broker + Interval: Test1"), 3);
  EXPECT_EQ(Count("event from message broker + Interval: Test2"), 6);
  // 3.05 seconds at 60 frames a second are 183 frames, so the tenth frames run from 10 to 180,
  // which is 18 lines; a few frames more may add to them, hence the lower bound.
  EXPECT_GE(Count("[SampleReactiveUser]: Observing every tenth frame: "), 18);
  EXPECT_EQ(Count("[SampleReactiveUser]: Observing every tenth frame: 180"), 1);

  // The worker's second passes on the wall clock; frames go on meanwhile and pick up its result.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Count("Finished all tasks in threads") == 0 && std::chrono::steady_clock::now() < deadline) harness.Step();
  // The wait above ends after 20 seconds at the latest, so a worker that never reports fails here
  // and does not hang the run.
  EXPECT_EQ(Count("[SampleReactiveUser]: Finished all tasks in threads, logging their return values: 10"), 1);

  // No frame is stepped between these calls and the counts below, so the lines have to be logged
  // within the calls themselves.
  App().SetPaused(true);
  App().SetFocus(false);
  EXPECT_EQ(Count("[SampleReactiveUser]: Observing Application pause"), 1);
  EXPECT_EQ(Count("[SampleReactiveUser]: Observing Application resume"), 1);
  // Quit is called inside the test because the log is read afterwards for the line that quitting
  // writes.
  harness.Quit();
  EXPECT_EQ(Count("[SampleReactiveUser]: Observing Application quit"), 1);
}

TEST_F(FrameworkSamplesTest, TheLiteSamplesSceneMayEndWhileItsWorkerThreadStillWorks) {
  Open("samples/framework_lite");
  // Play is pressed within a few frames of opening, long before the worker's time on the wall
  // clock is up, so the scene is left with the thread still busy.
  Press("Canvas/Screen/Play");
  harness.Step(2);
  EXPECT_EQ(App().Scenes().ActiveScene()->Name(), "1");
  // The thread ends on its own time, with its component long gone; nothing it shares has been freed.
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(
                       static_cast<int>(Vexmoor::Lite::Samples::SampleReactiveUser::workSeconds * 1000 * 1.5f));
  while (std::chrono::steady_clock::now() < end) harness.Step();
  // The loop above waited half as long again as the work takes, 1500 ms for one second of it, so
  // the worker has had time to end; the line stays absent because the component that would log it
  // went with its scene.
  EXPECT_EQ(Count("Finished all tasks in threads"), 0);
  harness.ExpectNoErrors();
}

TEST_F(FrameworkSamplesTest, TheNativeSampleShowsTheDeviceAndItsButtonsReachTheHaptics) {
  Open("samples/framework_native");
  Engine::Scene& scene = *App().Scenes().ActiveScene();
  // Returns a copy of the text, and expects the path to exist and to carry a Text. The scene it
  // captures is valid until Play is pressed.
  auto text = [&](std::string_view path) { return scene.Find(path)->GetComponent<Engine::Text>()->text; };
  // The desktop has no rumble here, and answers the screen's questions from its display.
  EXPECT_EQ(text("Canvas/Screen/Device/Haptics"), "Haptics Supported on Device: False");
  // With position 0, rfind looks only at the start of the text, so the label is checked while the
  // number after it may vary with the display.
  EXPECT_EQ(text("Canvas/Screen/Device/Height").rfind("Screen Height: ", 0), 0u);
  EXPECT_EQ(text("Canvas/Screen/Device/Width").rfind("Screen Width: ", 0), 0u);
  EXPECT_EQ(text("Canvas/Screen/Device/Scale").rfind("Screen Scale Factor: ", 0), 0u);

  // Comparing the log's length catches a line of any level, which a check for errors alone would
  // not.
  const std::size_t before = LineCount();
  for (const char* button : {"Notification Success", "Notification Warning", "Notification Error", "Stop Notification",
                             "Impact Light", "Impact Medium", "Impact Heavy", "Stop Impact", "Select"}) {
    Press(std::string("Canvas/Screen/") + button);
  }
  EXPECT_EQ(LineCount(), before) << "every call reached its component, quietly";
  Press("Canvas/Screen/Play");
  harness.Step(2);
  EXPECT_EQ(App().Scenes().ActiveScene()->Name(), "1");
  harness.ExpectNoErrors();
}

TEST_F(FrameworkSamplesTest, TheAnalyticsSampleSendsEachTestReport) {
  Open("samples/framework_analytics");
  // The manager comes from the project's container, and the lists below fill only if the sample's
  // buttons send their reports through this same instance.
  Engine::Ref<Vexmoor::Analytics::AnalyticsManager> analytics =
      App().Service<Injection::Injector>().ProjectContainer().Resolve<Vexmoor::Analytics::AnalyticsManager>();
  Strings started;
  std::vector<Vexmoor::Analytics::GameFinished> finished;
  Strings custom;
  std::vector<float> values;
  auto& owner = *App().Scenes().ActiveScene()->Find("Reports");
  // The handlers write into lists local to this test, so the subscriptions belong to an object of
  // the sample scene, which is left before the test ends.
  analytics->OnGameStartedEvent().Add(owner, [&](const std::string& level) { started.push_back(level); });
  analytics->OnGameFinishedEvent().Add(owner, [&](const auto& report) { finished.push_back(report); });
  analytics->OnCustomEventStream().Add(owner, [&](const std::string& name) { custom.push_back(name); });
  analytics->OnCustomValueEvent().Add(owner, [&](const auto& event) {
    // Names of both custom kinds go into one list, so their relative order is checked as well as
    // their text.
    custom.push_back(event.eventName);
    values.push_back(event.eventValue);
  });

  for (const char* button : {"Start", "Completed", "Failed", "Custom", "Value"}) {
    Press(std::string("Canvas/Screen/") + button);
  }
  EXPECT_EQ(started, Strings{"0"});
  // An ASSERT, because the next lines index both elements.
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_TRUE(finished[0].completed);
  // The score is optional and an empty one does not equal 0, so this asks for a score that is
  // present and is zero.
  EXPECT_EQ(finished[0].score, 0.0f);
  EXPECT_FALSE(finished[1].completed);
  EXPECT_EQ(finished[1].score, 0.0f);
  EXPECT_EQ(custom, (Strings{"Analytics:TestEvent", "Analytics:TestEvent:Value"}));
  EXPECT_EQ(values, std::vector<float>{300});
  Press("Canvas/Screen/Play");
  harness.Step(2);
  EXPECT_EQ(App().Scenes().ActiveScene()->Name(), "1");
  harness.ExpectNoErrors();
}

TEST_F(FrameworkSamplesTest, TheDebugSampleShowsTheFrameRateAndOpensALevel) {
  Open("samples/framework_debug");
  // Gives the counter 40 frames, about two thirds of a second, to put a value on the screen.
  harness.Step(40);
  // The harness's frames are 1/60 s, whose reciprocal in float falls just short of 60.
  const std::string shown =
      App().Scenes().ActiveScene()->Find("Canvas/Screen/Fps/Value")->GetComponent<Engine::Text>()->text;
  // A rate slightly under 60 reads 59 when cut to a whole number and 60 when rounded, and either
  // is accepted.
  EXPECT_TRUE(shown == "59" || shown == "60") << shown;
  Press("Canvas/Screen/Play");
  harness.Step(2);
  EXPECT_EQ(App().Scenes().ActiveScene()->Name(), "1");
  harness.ExpectNoErrors();
}

TEST_F(FrameworkSamplesTest, ThreeQuickTapsInTheTopLeftCornerOfLevelOneOpenTheDebugPanelWithoutStartingTheLevel) {
  Open("1");
  auto* driver = App().Scenes().ActiveScene()->Find("Level")->GetComponent<ArcadeIdle::Global::LevelManager>();
  auto* panel = App().PersistentScene().Find("Project/DebugPanel")->GetComponent<DebugPanel::Panel>();
  ASSERT_NE(panel, nullptr);
  // A small x with a large y is the top left corner, because y is measured upwards from the bottom
  // of the screen.
  const Engine::Vector2 corner{60, 1860};
  for (int tap = 0; tap < 3; ++tap) Tap(corner);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_FALSE(driver->LevelRunning()) << "the taps went to the panel's opener";

  Engine::Ref<Vexmoor::Analytics::AnalyticsManager> analytics =
      App().Service<Injection::Injector>().ProjectContainer().Resolve<Vexmoor::Analytics::AnalyticsManager>();
  Strings reports;
  // Every kind of report is turned into a string in one list, so a single comparison checks their
  // content and their order.
  analytics->OnGameStartedEvent().Add(*panel, [&](const std::string& level) { reports.push_back("started " + level); });
  analytics->OnGameFinishedEvent().Add(*panel, [&](const Vexmoor::Analytics::GameFinished& report) {
    // The score is added only when there is one: a completed level 0 with 100 reads "completed 0
    // 100", while a failure without a score reads "failed 0". A score of 0 would show as a
    // trailing 0.
    reports.push_back(std::string(report.completed ? "completed " : "failed ") + report.levelNumber +
                      (report.score ? " " + std::to_string(static_cast<int>(*report.score)) : ""));
  });
  analytics->OnCustomEventStream().Add(*panel, [&](const std::string& name) { reports.push_back(name); });
  analytics->OnCustomValueEvent().Add(*panel, [&](const Vexmoor::Analytics::CustomValueEvent& event) {
    reports.push_back(event.eventName + " " + std::to_string(static_cast<int>(event.eventValue)));
  });
  // The entries are pressed in the order in which the reports are expected below.
  for (const char* entry : {"SendGameStartEvent", "SendGameCompletedEvent", "SendGameFailedEvent", "SendCustomEvent",
                            "SendCustomEventWithValue"}) {
    Press(std::string("Project/DebugPanel/Options/Card/") + entry);
  }
  EXPECT_EQ(reports, (Strings{"started 0", "completed 0 100", "failed 0", "Analytics:TestEvent",
                              "Analytics:TestEvent:Value 300"}))
      << "the project handed the panel its analytics manager";
  Press("Project/DebugPanel/Options/Card/RemoveAllSavedData");
  // A missing file is read as empty text, in which the search finds nothing, so the check fails
  // without a crash.
  EXPECT_NE(Engine::ReadFile(harness.DataFolder() / "SaveData").value_or("").find(R"("_v":"0")"), std::string::npos)
      << "and its save store";
  Press("Project/DebugPanel/Options/Card/CLOSE");
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(driver->LevelRunning());

  // Two taps are no opening; a press in the play area starts the level as ever.
  Tap(corner);
  // The three taps that opened the panel earlier must not count towards this pair.
  Tap(corner);
  // The second gives a late opening time to show, and keeps the next press from being taken as a
  // third quick tap.
  harness.StepSeconds(1);
  EXPECT_FALSE(panel->IsOpen());
  // The same level that ignored the taps in the corner must start here, which shows that the
  // panel, now closed, no longer holds back the pointer.
  Tap({540, 900});
  EXPECT_TRUE(driver->LevelRunning());
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace PlayTesting
