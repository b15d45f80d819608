// The boot scene's hand-off on a real Application: the splash starts a held load of the first level, the save store
// loads and analytics start on that signal, and the level activates once the wait has passed and analytics are ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/register_types.h"
#include "engine/core/files.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "framework/bootstrap/load_scene.h"
#include "framework/bootstrap/scene_loader.h"
#include "framework/register_types.h"
#include "framework/samples/sample_load_scene.h"
#include "framework/save/save_system.h"
#include "modules/injection/injector.h"
#include "modules/reactive/subject.h"
#include "tests/support/harness.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::Lite::Bootstrap::SceneLoader;
using Vexmoor::Lite::Bootstrap::SceneLoadStart;

/// The framework's loader as the boot scene holds it.
std::string SceneLoaderComponent(float forceStartLoadingTime, std::string_view mode) {
  // The player is referred to by object name, so "Splash" has to match the object in BootScene.
  // The mode is passed as text, the way a scene file holds it.
  return R"({"type": "SceneLoader", "splashScreenPlayer": "Splash", "forceStartLoadingTime": )" +
         std::to_string(forceStartLoadingTime) + R"(, "loadSceneMode": ")" + std::string(mode) + R"("})";
}

/// A boot scene with its two installers, a loader, the splash player and the three boot behaviours.
std::string BootScene(std::string_view loaderComponent) {
  // The installer paths here must match the files that BootWith writes under names made by Snake.
  return R"({"objects": [
    {"name": "Context", "components": [{"type": "SceneContext",
      "installers": ["data/main_scene_installer", "data/analytics_main_scene_installer"]}]},
    {"name": "Splash", "components": [{"type": "VideoPlayer", "video": "video/splash"}]},
    {"name": "Loader", "components": [)" +
         std::string(loaderComponent) + R"(]},
    {"name": "Boot", "components": [
      {"type": "GameInitializer"}, {"type": "AnalyticsInitializer"}, {"type": "AnalyticsInitializerWrapper"}]}
  ]})";
}

/// A loader that tells of a held additive load of the first level each time it is asked to.
class RepeatingLoader final : public Engine::Component, public Vexmoor::Lite::Bootstrap::ISceneLoader {
 public:
  // Nothing to describe: the component has no fields that a scene file could set.
  static void Describe(Engine::Type<RepeatingLoader>& /*type*/) {}

  Reactive::Observable<SceneLoadStart> OnSceneLoadStarted() const override { return _starts.AsObservable(); }

  std::shared_ptr<Engine::AsyncOperation> Start(float waitSeconds) {
    auto operation = App().Scenes().LoadSceneAsync(1, Engine::LoadSceneMode::Additive);
    // Activation is held back before the signal goes out, so subscribers are handed a load that
    // cannot activate until one of them allows it.
    operation->SetAllowSceneActivation(false);
    // Subscribers run inside this call, so the effects of a start can be checked as soon as Start
    // returns.
    _starts.OnNext(SceneLoadStart{operation, waitSeconds});
    return operation;
  }

 private:
  Reactive::Subject<SceneLoadStart> _starts;
};

class BootTest : public ::testing::Test {
 protected:
  void Boot(float forceStartLoadingTime = 3, std::string_view mode = "Single") {
    BootWith(SceneLoaderComponent(forceStartLoadingTime, mode));
    loader =
        Engine::Ref<SceneLoader>(harness->App().Scenes().ActiveScene()->Find("Loader")->GetComponent<SceneLoader>());
    // The test starts listening two frames after the boot, which is early enough: the soonest
    // start in these tests is the forced one at 0.5 s.
    loader->OnSceneLoadStarted().Subscribe(_listener, [this](const SceneLoadStart& start) {
      starts.push_back(start);
      // The time is taken at the signal itself, so waits can be measured from it without the
      // frames stepped afterwards.
      startTimes.push_back(harness->App().GetTime().TimeAsDouble());
    });
  }

  /// Opens a boot scene whose loader is loaderComponent, on the shipped splash and settings.
  void BootWith(std::string_view loaderComponent) {
    const auto shipped = Testing::ShippedAssets();
    // The position in this list is the build index: 0 is the boot scene and 1 the level.
    Put("build.json", R"({"scenes": ["boot", "1"]})");
    Put("scenes/boot.json", BootScene(loaderComponent));
    Put("scenes/1.json", R"({"objects": [{"name": "Level"}]})");
    for (std::string_view file :
         {"video/splash.ogv", "data/vexmoor/analytics_settings.json", "data/vexmoor/save_settings.json"}) {
      // value() throws if a shipped file is missing, so the test fails here and not later with a
      // splash that never plays.
      Put(file, Engine::ReadFile(shipped / file).value());
    }
    Put("data/game_installer.json", R"({"type": "Vexmoor.Lite.Bootstrap.GameInstaller"})");
    for (std::string_view type : {"AnalyticsInstaller", "MainSceneInstaller", "AnalyticsMainSceneInstaller"}) {
      // Snake turns AnalyticsMainSceneInstaller into analytics_main_scene_installer, the path
      // under which the boot scene asks for it.
      Put("data/" + Snake(type) + ".json", R"({"type": ")" + std::string(type) + R"("})");
    }
    harness = std::make_unique<Testing::Harness>(Testing::HarnessOptions{.assets = _assets.Path()});
    Engine::Application& app = harness->App();
    // Scene and installer files name their types as text, so all types and the audio loaders have
    // to be registered before anything is loaded below.
    Vexmoor::RegisterTypes(app.Types());
    Engine::RegisterAudioTypes(app.Types());
    Engine::AddAudioLoaders(app.GetAssets());
    app.Types().Register<RepeatingLoader>("RepeatingLoader");
    // The data folder exists only once the harness does, and the save data must be in place before
    // the installers and the scene run, so this is the one point where the hook fits.
    before(harness->DataFolder());
    // The project's installers are set before the scene loads, so that the scene's own context and
    // behaviours can build on what they bind.
    app.Service<Injection::Injector>().SetProjectInstallers(
        {app.GetAssets().Load<Injection::AssetInstaller>("data/game_installer"),
         app.GetAssets().Load<Injection::AssetInstaller>("data/analytics_installer")});
    app.Scenes().LoadScene(0);
    harness->Step(2);  // the boot scene opens at the first frame's end and starts in the second
  }

  double Now() { return harness->App().GetTime().TimeAsDouble(); }
  std::string ActiveScene() { return harness->App().Scenes().ActiveScene()->Name(); }
  /// Steps until the condition holds, for at most seconds; answers the time it held at.
  double StepUntil(const std::function<bool()>& condition, double seconds = 5) {
    // A condition that never holds is no failure here: the time of giving up is returned, so
    // callers must check the state or the time afterwards. A condition that already holds costs no
    // frame.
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
        // The check for an empty result keeps a leading capital from producing a leading
        // underscore.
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
  // The wait after a splash is 1 s; without one it is 0.05 s, as a later test shows.
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 1.0f);
  ASSERT_TRUE(starts[0].operation);
  EXPECT_FALSE(starts[0].operation->AllowSceneActivation()) << "held back";
  // If the forced start were still pending at 3 s, it would begin a second load.
  EXPECT_FALSE(loader->IsInvoking("ForceLoad")) << "the forced start is called off";
  EXPECT_TRUE(harness->Logged("VEXMOOR LITE: Save data valid: true - no hashing in use or save file is null"));
  EXPECT_NE(DataFile("analytics.jsonl").find(R"({"service":"GameAnalytics","call":"Initialize"})"), std::string::npos);

  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  // The lower bound shows that the wait is kept, and the upper one that nothing else delays the
  // level, as analytics were ready at the signal.
  EXPECT_GE(activated, startTimes[0] + 1.0);
  EXPECT_LT(activated, startTimes[0] + 1.1);
  EXPECT_EQ(harness->App().Scenes().Scenes().size(), 1u) << "the boot scene is gone";
  EXPECT_EQ(starts.size(), 1u);
  harness->ExpectNoErrors();
}

TEST_F(BootTest, ALongSplashIsCutShortByTheForcedStartAndItsEndThenStartsNothing) {
  // The forced start at 0.5 s comes well before the splash ends at 2 s, and the wait is still the
  // full second.
  Boot(0.5f, "Additive");

  StepUntil([this] { return !starts.empty(); });
  EXPECT_NEAR(startTimes.at(0), 0.5, 0.05);
  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  EXPECT_NEAR(activated, startTimes[0] + 1.0, 0.05);

  // The condition never holds, so this simply runs for 2 s, from about 1.5 s to 3.5 s. The video's
  // end at 2 s falls within that and must not start another load.
  StepUntil([] { return false; }, 2.0);  // past the video's end
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(harness->App().Scenes().Scenes().size(), 2u) << "added to the boot scene, and the active one";
  EXPECT_EQ(ActiveScene(), "1");
}

TEST_F(BootTest, WithoutTheSplashTheWaitIsShort) {
  Boot();
  loader->NoSplashScreenLoad();
  // Called directly rather than through the timer, so the start is signalled before the call
  // returns and no frame is needed.
  loader->ForceLoad();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_FLOAT_EQ(starts[0].waitSeconds, 0.05f);
  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  // 0.05 s is only three frames, so the tolerance has to leave room for a frame or two of delay.
  EXPECT_NEAR(activated, startTimes[0] + 0.05, 0.04);
}

TEST_F(BootTest, EachLoadStartReloadsTheSaveDataAndGetsItsOwnWaitWhileAnalyticsStartOnce) {
  BootWith(R"({"type": "RepeatingLoader"})");
  auto& repeating = *harness->App().Scenes().ActiveScene()->Find("Loader")->GetComponent<RepeatingLoader>();
  // Counts the occurrences of a fragment, going on one character after each match.
  const auto count = [](std::string_view fragment, const std::string& text) {
    int found = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++found;
    return found;
  };
  // Resolved from the project's container, so that this is the store the boot behaviours load, not
  // a separate one.
  auto store =
      harness->App().Service<Injection::Injector>().ProjectContainer().Resolve<Vexmoor::Lite::Utils::ISaveSystem>();

  const double first = Now();
  auto earlier = repeating.Start(0.5f);
  harness->StepSeconds(0.2f);
  EXPECT_FALSE(store->HasKey("level"));
  // The file changes between the two starts, so a value of 4 can only come from a second load.
  Engine::ReplaceFile(harness->DataFolder() / "SaveData", R"({"level":"4"})");
  auto later = repeating.Start(0.5f);
  EXPECT_EQ(store->GetValue<int>("level", 0), 4) << "the store loads again on the second start";
  EXPECT_EQ(count(R"({"service":"GameAnalytics","call":"Initialize"})", DataFile("analytics.jsonl")), 1)
      << "analytics start once";

  const double earlierAllowed = StepUntil([&] { return earlier->AllowSceneActivation(); });
  // The waits run side by side: the first ends at 0.5 s, and the second, begun at 0.2 s, ends at
  // 0.7 s. A single shared wait would release both at once or drop the earlier one.
  EXPECT_NEAR(earlierAllowed, first + 0.5, 0.05);
  EXPECT_FALSE(later->AllowSceneActivation()) << "its own wait is still running";
  const double laterAllowed = StepUntil([&] { return later->AllowSceneActivation(); });
  EXPECT_NEAR(laterAllowed, first + 0.7, 0.05);
  harness->ExpectNoErrors();
}

TEST_F(BootTest, TheSceneLoadingBehavioursLoadOnTopInPlaceAndUnloadByBuildIndex) {
  // The type is passed as an empty tag value, because a template lambda called in the usual way
  // can only deduce its type from an argument.
  const auto check = [this]<typename Loads>(std::type_identity<Loads>) {
    const std::string type = Engine::TypeName<Loads>();
    harness.reset();  // one Application at a time
    Boot();
    Engine::Application& app = harness->App();
    Loads& scenes = app.Scenes().ActiveScene()->Find("Boot")->AddComponent<Loads>();
    // Index 1 is the level. Loading it on top leaves the boot scene in place, and the unload that
    // follows removes just the level.
    scenes.LoadSceneAdditive(1);
    harness->Step(2);
    EXPECT_EQ(app.Scenes().Scenes().size(), 2u) << type << ": on top of the boot scene";
    scenes.UnloadScene(1);
    harness->Step(2);
    EXPECT_EQ(app.Scenes().Scenes().size(), 1u) << type;
    EXPECT_EQ(ActiveScene(), "boot") << type;
    // The normal load replaces the boot scene, and with it the object that holds this component,
    // so scenes must not be used after the next steps.
    scenes.LoadSceneNormal(1);
    harness->Step(2);
    EXPECT_EQ(app.Scenes().Scenes().size(), 1u) << type << ": in place of the boot scene";
    EXPECT_EQ(ActiveScene(), "1") << type;
  };
  // The two classes share a name but live in different namespaces; the same checks hold for both.
  check(std::type_identity<Vexmoor::Lite::LoadScene>{});
  check(std::type_identity<Vexmoor::Native::Samples::LoadScene>{});
}

TEST_F(BootTest, SubscribersThatFailAreLoggedAndTheLevelStillActivates) {
  // The hook has to be set before Boot, which runs it.
  before = [](const std::filesystem::path& data) {
    // The save store cannot read its file for the digest that its side file asks it to check.
    std::filesystem::create_directories(data / "SaveData");
    // The recorded hash makes the store read its data to compare the two, and a folder in the
    // file's place makes that read fail.
    Engine::ReplaceFile(data / "SaveData_hash", R"({"hash":"\"AAAAAAAAAAAAAAAAAAAAAA==\""})");
    Engine::ReplaceFile(data / "Analytics", R"({"userId":"null"})");  // nor the user id
  };
  Boot();

  StepUntil([this] { return !starts.empty(); });
  const double activated = StepUntil([this] { return ActiveScene() == "1"; });
  // The window is the same as in a clean boot: the failures neither hold the level back nor let it
  // through early.
  EXPECT_GE(activated, startTimes.at(0) + 1.0);
  EXPECT_LT(activated, startTimes.at(0) + 1.1);
  // The log names the behaviour whose subscriber failed. Both messages appear, so the first
  // failure did not keep the other subscriber from running.
  EXPECT_TRUE(harness->Logged("(GameInitializer): could not read"));
  EXPECT_TRUE(harness->Logged("(AnalyticsInitializerWrapper): Trying to get value of type string"));
}

}  // namespace
}  // namespace FrameworkTesting
