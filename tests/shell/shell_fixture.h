#pragma once
// A real Application on the shell's shipped project (its template, installer and settings, and the framework's
// settings) with the fixtures of tests/shell/fixtures/ over it: the framework's two project installers as the
// template names them, a plain boot scene, level scenes "1" to "3" (the last authored level is 3, replays are drawn
// from 2 to 3) and a few scenes for particular cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/register_types.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/register_types.h"
#include "framework/register_types.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "shell/register_types.h"
#include "shell/signals/shell_signals.h"
#include "shell/storage/storage_manager.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace ShellTesting {

using Engine::Ref;

/// What a level scene's installer binds for the shell: its own analytics adapter, and the level driver.
class LevelInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override {
    auto& analytics = container.Adopt(std::make_unique<Ostwick::AnalyticsManager>());
    container.Bind<Ostwick::AnalyticsManager>().ToInstance(analytics);
    container.QueueForInjection(analytics);
    container.Bind<ArcadeIdle::Global::LevelManager>().FromHierarchy();
  }
};

/// Hears one signal and keeps every one it heard.
template <typename S>
class Ear final : public Engine::Object {
 public:
  explicit Ear(Injection::SignalBus& bus) { bus.Subscribe<S>(this, &Ear::Hear); }
  void Hear(const S& signal) { heard.push_back(signal); }
  std::vector<S> heard;
};

inline std::filesystem::path Fixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

/// The shipped data and project template, with the fixtures copied over them, and a one-second video for a splash.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    namespace fs = std::filesystem;
    const fs::path shipped = Testing::ShippedAssets();
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(shipped / "data", Path() / "data", options);
    fs::create_directories(Path() / "video");
    fs::copy(Fixtures() / "../../engine/audio/fixtures/pattern.ogv", Path() / "video" / "pattern.ogv", options);
    fs::create_directories(Path() / "templates");
    fs::copy(shipped / "templates" / "project.json", Path() / "templates" / "project.json", options);
    fs::copy(Fixtures(), Path(), options);
  }
};

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : harness(Options()) { Compose(); }

  /// As a player restarting the game: a new run on the same data folder.
  void Restart() {
    harness.Restart();
    Compose();
  }

  Engine::Application& App() { return harness.App(); }
  Engine::SceneManager& Scenes() { return App().Scenes(); }
  Injection::Container& Project() { return App().Service<Injection::Injector>().ProjectContainer(); }
  template <typename T>
  T& Resolve() {
    return *Project().Resolve<T>();
  }
  Injection::SignalBus& Bus() { return Resolve<Injection::SignalBus>(); }
  Ostwick::StorageManager& Storage() { return Resolve<Ostwick::StorageManager>(); }
  Engine::Preferences& Preferences() { return App().GetPreferences(); }

  /// Loads a scene by name, and steps until it has started.
  Engine::Scene& Load(const std::string& name) {
    Scenes().LoadScene(name);
    StepThroughLoad();
    return Active();
  }
  Engine::Scene& Active() {
    Engine::Scene* scene = Scenes().ActiveScene();
    if (scene == nullptr) throw std::runtime_error("no active scene");
    return *scene;
  }
  /// The level driver of the active scene.
  ArcadeIdle::Global::LevelManager& Level() {
    Engine::SceneObject* object = Active().Find("Level");
    if (object == nullptr) throw std::runtime_error("no level driver in " + Active().Name());
    return *object->GetComponent<ArcadeIdle::Global::LevelManager>();
  }
  /// A tap: down in one frame, up in the next.
  void Tap(float x, float y) {
    App().GetPointer().Push({Engine::PointerAction::Down, {x, y}});
    harness.Step();
    App().GetPointer().Push({Engine::PointerAction::Up, {x, y}});
    harness.Step();
  }
  /// Taps the empty middle of the screen, away from the start button.
  void TapPlayfield() { Tap(540, 1400); }
  /// The frame at whose end a requested load switches scenes, and the next, in which the new scene starts.
  void StepThroughLoad() { harness.Step(2); }

  Content content;
  Testing::Harness harness;

 private:
  Testing::HarnessOptions Options() { return Testing::HarnessOptions{.assets = content.Path()}; }
  void Compose() {
    auto& types = App().Types();
    Engine::RegisterUiTypes(types);
    Engine::RegisterAudioTypes(types);
    Engine::AddAudioLoaders(App().GetAssets());
    Vexmoor::RegisterTypes(types);
    Ostwick::RegisterTypes(types);
    types.Register<LevelInstaller>("Test.LevelInstaller");
    Ostwick::StartProject(App());
  }
};

}  // namespace ShellTesting
