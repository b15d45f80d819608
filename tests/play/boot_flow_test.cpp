// The game as it ships, from its boot scene on: the splash plays, the stored level loads held back while the save
// store loads and analytics start, then the level activates; it starts on the first press, and completion loads the
// next level (a random replay past the last one) and failure the same one. Progress lasts across runs, and a scene
// opened by name starts with the save store and analytics as the boot scene leaves them. The shipped content is used
// as it is, over tiny levels "1" to "3" and a one-second splash.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/video_player.h"
#include "engine/core/files.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/raw_image.h"
#include "framework/analytics/user_id_manager.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "shell/loading/custom_scene_loader.h"
#include "shell/loading/direct_start.h"
#include "shell/signals/shell_signals.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"
#include "tests/support/temp_folder.h"

namespace PlayTesting {
namespace {

namespace fs = std::filesystem;
using Vexmoor::Lite::Bootstrap::SceneLoadStart;

/// What a level scene's own installer binds first: the game-side analytics adapter, then the level driver.
class LevelInstaller final : public Injection::ComponentInstaller {
 public:
  void InstallBindings(Injection::Container& container) override {
    auto& analytics = container.Adopt(std::make_unique<Ostwick::AnalyticsManager>());
    container.Bind<Ostwick::AnalyticsManager>().ToInstance(analytics);
    container.QueueForInjection(analytics);
    container.Bind<ArcadeIdle::Global::LevelManager>().FromHierarchy();
  }
};

fs::path Fixtures() { return fs::path(__FILE__).parent_path() / "fixtures"; }

/// The shipped assets folder, with the fixture levels, their build list and level settings over it, and a
/// one-second splash.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(Testing::ShippedAssets(), Path(), options);
    fs::copy(Fixtures(), Path(), options);
    fs::copy_file(Fixtures() / "../../engine/audio/fixtures/pattern.ogv", Path() / "video" / "splash.ogv",
                  fs::copy_options::overwrite_existing);
  }
};

/// The calls that the stand-ins for the analytics services noted for initialisation with consent and userId.
std::vector<std::string> InitialisationCalls(const std::string& userId) {
  return {
      R"({"service":"Facebook","call":"Init"})",
      R"({"service":"Facebook","call":"ActivateApp"})",
      R"({"service":"Tenjin","call":"GetInstance"})",
      R"({"service":"Tenjin","call":"OptIn"})",
      R"({"service":"Tenjin","call":"SetAppStoreType","appStore":"GooglePlay"})",
      R"({"service":"Tenjin","call":"Connect"})",
      R"({"service":"Appsflyer","call":"SetIsDebug","debug":false})",
      R"({"service":"Appsflyer","call":"SetCustomerUserId","customerUserId":")" + userId + R"("})",
      R"({"service":"Appsflyer","call":"InitSdk","appId":null})",
      R"({"service":"Appsflyer","call":"StartSdk"})",
      R"({"service":"GameAnalytics","call":"SetCustomId","customId":")" + userId + R"("})",
      R"({"service":"GameAnalytics","call":"Initialize"})",
  };
}

std::string Progression(std::string_view status, std::string_view level) {
  return R"({"service":"GameAnalytics","call":"NewProgressionEvent","status":")" + std::string(status) +
         R"(","progression":")" + std::string(level) + R"("})";
}

/// The colour at fractions u, v across and down an image of rows from the top, 4 bytes a pixel.
std::array<int, 3> At(const std::vector<std::uint8_t>& rgba, int width, int height, double u, double v) {
  const auto x = static_cast<std::size_t>(u * width);
  const auto y = static_cast<std::size_t>(v * height);
  const std::size_t i = (y * static_cast<std::size_t>(width) + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

class BootFlowTest : public ::testing::Test {
 protected:
  BootFlowTest() : harness(Testing::HarnessOptions{.assets = content.Path()}) { Compose(); }

  /// As the game starts: every layer's types, the loaders of its files, the injector and the project.
  void Compose() {
    Engine::Application& app = App();
    Testing::ComposeGame(app);
    app.Types().Register<LevelInstaller>("Test.LevelInstaller");
    Ostwick::StartProject(app);
    app.Scenes().sceneLoaded.Add(_listener, [this](Engine::Scene& scene, Engine::LoadSceneMode) {
      loadedAt.push_back(Now());
      if (scene.Name() != "boot" && atLevelLoad) atLevelLoad();
    });
  }

  /// As a player restarting the game: a new run on the same data folder.
  void Restart() {
    harness.Restart();
    starts.clear();
    startedAt.clear();
    loadedAt.clear();
    Compose();
  }

  /// Opens the boot scene as the game does without --scene, and steps until it has started.
  void Boot() {
    App().Scenes().LoadScene(0);
    harness.Step(2);  // it opens at the first frame's end and starts in the second
    bootedAt = Now();
    ASSERT_EQ(Active().Name(), "boot");
    Loader().OnSceneLoadStarted().Subscribe(_listener, [this](const SceneLoadStart& start) {
      starts.push_back(start);
      startedAt.push_back(Now());
    });
  }
  /// Boots and steps until the level the boot scene loads is active.
  void BootIntoLevel() {
    Boot();
    StepUntil([this] { return Active().Name() != "boot"; });
  }

  Engine::Application& App() { return harness.App(); }
  double Now() { return App().GetTime().TimeAsDouble(); }
  Engine::Scene& Active() {
    Engine::Scene* scene = App().Scenes().ActiveScene();
    if (scene == nullptr) throw std::runtime_error("no active scene");
    return *scene;
  }
  template <typename T>
  T& Find(std::string_view object) {
    Engine::SceneObject* found = Active().Find(object);
    T* component = found == nullptr ? nullptr : found->GetComponent<T>();
    if (component == nullptr)
      throw std::runtime_error("nothing expected on " + std::string(object) + " in " + Active().Name());
    return *component;
  }
  Ostwick::CustomSceneLoader& Loader() { return Find<Ostwick::CustomSceneLoader>("SceneLoader"); }
  ArcadeIdle::Global::LevelManager& Level() { return Find<ArcadeIdle::Global::LevelManager>("LevelManager"); }
  template <typename T>
  T& Resolve() {
    return *App().Service<Injection::Injector>().ProjectContainer().Resolve<T>();
  }

  /// Steps until the condition holds, for at most seconds.
  void StepUntil(const std::function<bool()>& condition, double seconds = 5) {
    const double until = Now() + seconds;
    while (!condition() && Now() < until) harness.Step();
    ASSERT_TRUE(condition()) << "not within " << seconds << " s";
  }
  /// A finger down in the middle of the screen in one frame, and up in the next.
  void Press() {
    App().GetPointer().Push({Engine::PointerAction::Down, {540, 960}});
    harness.Step();
    App().GetPointer().Push({Engine::PointerAction::Up, {540, 960}});
    harness.Step();
  }
  /// Fires signal as the win or lose screen would, and steps until the scene it loads has started.
  template <typename S>
  void Ask(S signal) {
    Resolve<Injection::SignalBus>().Fire(signal);
    harness.Step(2);
  }
  /// The level that is active plays from a press to its completion, and the next one loads.
  void Win() {
    Press();
    Level().LevelComplete();
    Ask(Ostwick::LevelLoadNextSignal{});
  }

  /// What analytics.jsonl holds, a line each.
  std::vector<std::string> AnalyticsCalls() {
    std::istringstream text(Engine::ReadFile(harness.DataFolder() / "analytics.jsonl").value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  /// The calls about levels, in order.
  std::vector<std::string> ProgressionCalls() {
    std::vector<std::string> calls;
    for (const auto& line : AnalyticsCalls()) {
      if (line.find("NewProgressionEvent") != std::string::npos) calls.push_back(line);
    }
    return calls;
  }
  std::string UserId() { return Vexmoor::Analytics::UserIdManager(App()).GetUserId(); }
  int Stored(std::string_view key) { return App().GetPreferences().GetInt(key, -1); }

  Content content;
  Testing::Harness harness;
  double bootedAt = 0;
  std::vector<SceneLoadStart> starts;
  std::vector<double> startedAt;
  std::vector<double> loadedAt;
  /// Runs as a level scene has loaded: its components are made and enabled, and none has started.
  std::function<void()> atLevelLoad;

 private:
  Engine::Object _listener;
};

TEST_F(BootFlowTest, TheSplashPlaysThenTheLevelLoadsHeldBackAndActivatesWithSaveDataAndAnalyticsReady) {
  std::vector<std::string> callsAtLevelLoad;
  atLevelLoad = [&] { callsAtLevelLoad = AnalyticsCalls(); };
  Boot();
  auto& splash = Find<Engine::VideoPlayer>("Splash");
  EXPECT_TRUE(splash.IsPlaying());
  EXPECT_EQ(Find<Engine::RawImage>("Canvas/SplashImage").texture.Get(), splash.TargetTexture().Get());
  EXPECT_FALSE(fs::exists(harness.DataFolder() / "SaveData")) << "the save store waits for the load to start";

  StepUntil([this] { return !starts.empty(); });
  EXPECT_NEAR(startedAt[0] - bootedAt, 1.0, 0.05) << "at the end of the one-second splash";
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 1);
  ASSERT_TRUE(starts[0].operation);
  EXPECT_FALSE(starts[0].operation->AllowSceneActivation()) << "held back";
  EXPECT_TRUE(harness.Logged("level to load: 1"));
  EXPECT_TRUE(fs::exists(harness.DataFolder() / "SaveData")) << "loaded, it makes its empty file";
  const std::string userId = UserId();
  EXPECT_EQ(AnalyticsCalls(), InitialisationCalls(userId));
  EXPECT_EQ(Active().Name(), "boot");

  StepUntil([this] { return Active().Name() == "1"; });
  ASSERT_EQ(loadedAt.size(), 2u);
  EXPECT_GE(loadedAt[1], startedAt[0] + 1.0) << "activated after the wait";
  EXPECT_LT(loadedAt[1], startedAt[0] + 1.1);
  EXPECT_EQ(callsAtLevelLoad, InitialisationCalls(userId)) << "analytics are live before the level starts";
  EXPECT_EQ(App().Scenes().Scenes().size(), 1u) << "the boot scene is gone";
  EXPECT_EQ(starts.size(), 1u);
  harness.ExpectNoErrors();
}

TEST_F(BootFlowTest, TheSplashFillsTheScreen) {
  // A small screen keeps the software renderer quick; the canvas scales to it.
  App().GetPointer().SetScreenSize({108, 192});
  auto& renderer = App().Service<Engine::Renderer>();
  renderer.RenderOffscreen({108, 192});
  renderer.SetMultisampling(false);
  Boot();
  harness.Step(20);

  const Engine::Texture& video = *Find<Engine::VideoPlayer>("Splash").TargetTexture();
  ASSERT_GT(video.Width(), 0);
  const Engine::Image frame = renderer.ReadFrame();
  ASSERT_EQ(frame.width, 108);
  ASSERT_EQ(frame.height, 192);
  // The picture is stretched over the whole screen. Its halves differ, and the points keep away from where they
  // meet, which filtering blurs.
  const std::pair<double, double> points[] = {{0.05, 0.05}, {0.95, 0.05}, {0.5, 0.25},
                                              {0.5, 0.75},  {0.05, 0.95}, {0.95, 0.95}};
  for (const auto& [u, v] : points) {
    const auto shown = At(frame.rgba, frame.width, frame.height, u, v);
    const auto played = At(video.Pixels(), video.Width(), video.Height(), u, v);
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_NEAR(shown[channel], played[channel], 24) << "at " << u << ", " << v << " channel " << channel;
    }
  }
  harness.ExpectNoErrors();
}

TEST_F(BootFlowTest, ALevelStartsOnThePressAndCompletionLoadsTheNextWhileFailureReloadsTheSame) {
  BootIntoLevel();
  harness.StepSeconds(2);
  EXPECT_FALSE(Level().LevelRunning()) << "waits for a press";

  Press();
  EXPECT_TRUE(Level().LevelRunning());
  EXPECT_TRUE(harness.Logged("LevelManager: LevelStart 1"));
  Level().LevelComplete();
  EXPECT_EQ(Stored("LEVELKEY"), 2);
  EXPECT_EQ(Stored("InLevelTransition"), 1);
  Ask(Ostwick::LevelLoadNextSignal{});
  ASSERT_EQ(Active().Name(), "2");

  Press();
  Level().LevelFail();
  Ask(Ostwick::LevelLoadSameSignal{});
  ASSERT_EQ(Active().Name(), "2");
  EXPECT_FALSE(Level().LevelCompleted()) << "a new level driver";
  EXPECT_EQ(Stored("LEVELKEY"), 2);

  Win();
  ASSERT_EQ(Active().Name(), "3");
  // Past the last level, replays of levels 2 and 3 come at random while the number counts on.
  std::set<std::string> replayed;
  for (int level = 3; level <= 10; ++level) {
    Win();
    EXPECT_EQ(Stored("LEVELKEY"), level + 1);
    replayed.insert(Active().Name());
  }
  EXPECT_EQ(replayed, (std::set<std::string>{"2", "3"}));
  Press();
  EXPECT_TRUE(harness.Logged("LevelManager: LevelStart 11"));

  std::vector<std::string> expected = {Progression("Start", "1"), Progression("Complete", "1"),
                                       Progression("Start", "2"), Progression("Fail", "2"),
                                       Progression("Start", "2"), Progression("Complete", "2")};
  for (int level = 3; level <= 10; ++level) {
    expected.push_back(Progression("Start", std::to_string(level)));
    expected.push_back(Progression("Complete", std::to_string(level)));
  }
  expected.push_back(Progression("Start", "11"));
  EXPECT_EQ(ProgressionCalls(), expected);
  harness.ExpectNoErrors();
}

TEST_F(BootFlowTest, ProgressAndSettingsOutliveTheRunAndTheUserIdStays) {
  BootIntoLevel();
  Resolve<Ostwick::HapticsManager>().ToggleHaptics();
  Win();
  Win();
  ASSERT_EQ(Active().Name(), "3");
  const std::string userId = UserId();

  Restart();
  bool hapticsAtLevelLoad = true;
  atLevelLoad = [&] { hapticsAtLevelLoad = Resolve<Ostwick::HapticsManager>().HapticEnabled(); };
  BootIntoLevel();
  EXPECT_TRUE(harness.Logged("level to load: 3"));
  EXPECT_EQ(Active().Name(), "3");
  EXPECT_FALSE(hapticsAtLevelLoad) << "the saved choice, read once the save store has loaded";
  Press();
  EXPECT_TRUE(harness.Logged("LevelManager: LevelStart 3"));

  std::vector<std::string> expected = InitialisationCalls(userId);
  for (const char* level : {"1", "2"}) {
    expected.push_back(Progression("Start", level));
    expected.push_back(Progression("Complete", level));
  }
  for (const auto& call : InitialisationCalls(userId)) expected.push_back(call);
  expected.push_back(Progression("Start", "3"));
  EXPECT_EQ(AnalyticsCalls(), expected);
  harness.ExpectNoErrors();
}

TEST_F(BootFlowTest, ASceneOpenedByNameStartsWithSaveDataAndAnalyticsAsTheBootLeavesThem) {
  BootIntoLevel();
  Resolve<Ostwick::HapticsManager>().ToggleHaptics();
  Win();
  const std::string userId = UserId();

  Restart();
  bool hapticsAtLevelLoad = true;
  std::vector<std::string> callsAtLevelLoad;
  atLevelLoad = [&] {
    hapticsAtLevelLoad = Resolve<Ostwick::HapticsManager>().HapticEnabled();
    callsAtLevelLoad = AnalyticsCalls();
  };
  Ostwick::PrepareDirectStart(App());
  App().Scenes().LoadScene("3");
  harness.Step(2);
  ASSERT_EQ(Active().Name(), "3");
  EXPECT_FALSE(hapticsAtLevelLoad) << "the save store has loaded";
  Press();
  EXPECT_TRUE(harness.Logged("LevelManager: LevelStart 2")) << "the stored level, whichever scene is open";

  std::vector<std::string> expected = InitialisationCalls(userId);
  expected.push_back(Progression("Start", "1"));
  expected.push_back(Progression("Complete", "1"));
  for (const auto& call : InitialisationCalls(userId)) expected.push_back(call);
  EXPECT_EQ(callsAtLevelLoad, expected) << "initialised with consent and the same user id before the level starts";
  expected.push_back(Progression("Start", "2"));
  EXPECT_EQ(AnalyticsCalls(), expected) << "the level's start is sent at once";
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace PlayTesting
