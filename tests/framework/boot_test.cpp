// The boot scene's hand-off on a real Application: the splash starts a held load of the first level, the save store
// loads and analytics start on that signal, and the level activates once the wait has passed and analytics are ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/register_types.h"
#include "engine/core/files.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "framework/bootstrap/scene_loader.h"
#include "framework/register_types.h"
#include "modules/injection/injector.h"
#include "tests/support/harness.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::Lite::Bootstrap::SceneLoader;
using Vexmoor::Lite::Bootstrap::SceneLoadStart;

/// A boot scene with its two installers, the loader, its splash player and the three boot behaviours.
std::string BootScene(float forceStartLoadingTime, std::string_view mode) {
  return R"({"objects": [
    {"name": "Context", "components": [{"type": "SceneContext",
      "installers": ["data/main_scene_installer", "data/analytics_main_scene_installer"]}]},
    {"name": "Splash", "components": [{"type": "VideoPlayer", "video": "video/splash"}]},
    {"name": "Loader", "components": [{"type": "SceneLoader", "splashScreenPlayer": "Splash",
      "forceStartLoadingTime": )" +
         std::to_string(forceStartLoadingTime) + R"(, "loadSceneMode": ")" + std::string(mode) + R"("}]},
    {"name": "Boot", "components": [
      {"type": "GameInitializer"}, {"type": "AnalyticsInitializer"}, {"type": "AnalyticsInitializerWrapper"}]}
  ]})";
}

class BootTest : public ::testing::Test {
 protected:
  void Boot(float forceStartLoadingTime = 3, std::string_view mode = "Single") {
    const auto shipped = Testing::ShippedAssets();
    Put("build.json", R"({"scenes": ["boot", "1"]})");
    Put("scenes/boot.json", BootScene(forceStartLoadingTime, mode));
    Put("scenes/1.json", R"({"objects": [{"name": "Level"}]})");
    for (std::string_view file :
         {"video/splash.ogv", "data/vexmoor/analytics_settings.json", "data/vexmoor/save_settings.json"}) {
      Put(file, Engine::ReadFile(shipped / file).value());
    }
    Put("data/game_installer.json", R"({"type": "Vexmoor.Lite.Bootstrap.GameInstaller"})");
    for (std::string_view type : {"AnalyticsInstaller", "MainSceneInstaller", "AnalyticsMainSceneInstaller"}) {
      Put("data/" + Snake(type) + ".json", R"({"type": ")" + std::string(type) + R"("})");
    }
    harness = std::make_unique<Testing::Harness>(Testing::HarnessOptions{.assets = _assets.Path()});
    Engine::Application& app = harness->App();
    Vexmoor::RegisterTypes(app.Types());
    Engine::RegisterAudioTypes(app.Types());
    Engine::AddAudioLoaders(app.GetAssets());
    before(harness->DataFolder());
    app.Service<Injection::Injector>().SetProjectInstallers(
        {app.GetAssets().Load<Injection::AssetInstaller>("data/game_installer"),
         app.GetAssets().Load<Injection::AssetInstaller>("data/analytics_installer")});
    app.Scenes().LoadScene(0);
    harness->Step(2);  // the boot scene opens at the first frame's end and starts in the second
    loader = Engine::Ref<SceneLoader>(app.Scenes().ActiveScene()->Find("Loader")->GetComponent<SceneLoader>());
    loader->OnSceneLoadStarted().Subscribe(_listener, [this](const SceneLoadStart& start) {
      starts.push_back(start);
      startTimes.push_back(harness->App().GetTime().TimeAsDouble());
    });
  }

  double Now() { return harness->App().GetTime().TimeAsDouble(); }
  std::string ActiveScene() { return harness->App().Scenes().ActiveScene()->Name(); }
  /// Steps until the condition holds, for at most seconds; answers the time it held at.
  double StepUntil(const std::function<bool()>& condition, double seconds = 5) {
    const double until = Now() + seconds;
    while (!condition() && Now() < until) harness->Step();
    return Now();
  }
  std::string DataFile(std::string_view name) { return Engine::ReadFile(harness->DataFolder() / name).value_or(""); }

  std::unique_ptr<Testing::Harness> harness;
  Engine::Ref<SceneLoader> loader;
  std::vector<SceneLoadStart> starts;
  std::vector<double> startTimes;
  /// Runs on the data folder before anything starts.
  std::function<void(const std::filesystem::path&)> before = [](const std::filesystem::path&) {};

 private:
  void Put(std::string_view file, std::string_view bytes) { Engine::ReplaceFile(_assets.Path() / file, bytes); }
  static std::string Snake(std::string_view name) {
    std::string snake;
    for (char c : name) {
      if (c >= 'A' && c <= 'Z') {
        if (!snake.empty()) snake += '_';
        snake += static_cast<char>(c - 'A' + 'a');
      } else {
        snake += c;
      }
    }
    return snake;
  }

  Testing::TempFolder _assets;
  Engine::Object _listener;
};

TEST_F(BootTest, TheSplashsEndStartsAHeldLoadThatActivatesAfterTheWaitWithSaveDataAndAnalyticsReady) {
  Boot();
  EXPECT_EQ(ActiveScene(), "boot");

  StepUntil([this] { return !starts.empty(); });
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(startTimes[0], 2.0, 0.05) << "at the end of the two-second splash";
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 1.0f);
  ASSERT_TRUE(starts[0].operation);
  EXPECT_FALSE(starts[0].operation->AllowSceneActivation()) << "held back";
  EXPECT_FALSE(loader->IsInvoking("ForceLoad")) << "the forced start is called off";
  EXPECT_TRUE(harness->Logged("VEXMOOR LITE: Save data valid: true - no hashing in use or save file is null"));
  EXPECT_NE(DataFile("analytics.jsonl").find(R"({"service":"GameAnalytics","call":"Initialize"})"), std::string::npos);

  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  EXPECT_GE(activated, startTimes[0] + 1.0);
  EXPECT_LT(activated, startTimes[0] + 1.1);
  EXPECT_EQ(harness->App().Scenes().Scenes().size(), 1u) << "the boot scene is gone";
  EXPECT_EQ(starts.size(), 1u);
  harness->ExpectNoErrors();
}

TEST_F(BootTest, ALongSplashIsCutShortByTheForcedStartAndItsEndThenStartsNothing) {
  Boot(0.5f, "Additive");

  StepUntil([this] { return !starts.empty(); });
  EXPECT_NEAR(startTimes.at(0), 0.5, 0.05);
  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  EXPECT_NEAR(activated, startTimes[0] + 1.0, 0.05);

  StepUntil([] { return false; }, 2.0);  // past the video's end
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(harness->App().Scenes().Scenes().size(), 2u) << "added to the boot scene, and the active one";
  EXPECT_EQ(ActiveScene(), "1");
}

TEST_F(BootTest, WithoutTheSplashTheWaitIsShort) {
  Boot();
  loader->NoSplashScreenLoad();
  loader->ForceLoad();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 0.05f);
  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  EXPECT_NEAR(activated, startTimes[0] + 0.05, 0.04);
}

TEST_F(BootTest, SubscribersThatFailAreLoggedAndTheLevelStillActivates) {
  before = [](const std::filesystem::path& data) {
    // The save store cannot read its file for the digest that its side file asks it to check.
    std::filesystem::create_directories(data / "SaveData");
    Engine::ReplaceFile(data / "SaveData_hash", R"({"hash":"\"AAAAAAAAAAAAAAAAAAAAAA==\""})");
    Engine::ReplaceFile(data / "Analytics", R"({"userId":"null"})");  // nor the user id
  };
  Boot();

  StepUntil([this] { return !starts.empty(); });
  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  EXPECT_GE(activated, startTimes.at(0) + 1.0);
  EXPECT_LT(activated, startTimes.at(0) + 1.1);
  EXPECT_TRUE(harness->Logged("(GameInitializer): could not read"));
  EXPECT_TRUE(harness->Logged("(AnalyticsInitializerWrapper): Trying to get value of type string"));
}

}  // namespace
}  // namespace FrameworkTesting
