#pragma once
// A real Application on a small assets folder: the shipped sound-player template and installer and the shipped
// sounds, a project whose one installer binds the save store "SaveData", loaded as the boot scene leaves it, and a
// level scene with the sound manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/register_types.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "framework/save/save_system_json.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "shell/sounds/module/sound_manager.h"
#include "shell/sounds/module/sound_player_installer.h"
#include "shell/sounds/sound_manager.h"
#include "shell/sounds/sound_player_installer.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace SoundTesting {

using Engine::Ref;

class SaveStoreInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override {
    Engine::Application& app = container.Hierarchy()->App();
    auto& store = container.Adopt(std::make_unique<Vexmoor::Lite::Utils::SaveSystemJson>(app, "SaveData", false));
    store.InitSaveData();
    container.Bind<Vexmoor::Lite::Utils::ISaveSystem>().ToInstance(store);
  }
};

/// The shipped sound-player content and sounds, and a level whose context lists the shipped installer.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    namespace fs = std::filesystem;
    const fs::path shipped = Testing::ShippedAssets();
    for (const char* folder : {"data", "templates", "scenes"}) fs::create_directories(Path() / folder);
    fs::copy(shipped / "sounds", Path() / "sounds", fs::copy_options::recursive);
    fs::copy(shipped / "templates/sound_player.json", Path() / "templates/sound_player.json");
    fs::copy(shipped / "data/sound_player_installer.json", Path() / "data/sound_player_installer.json");
    Put("build.json", R"({"scenes": ["level", "module"]})");
    Put("data/project_installer.json", R"({"type": "Test.SaveStoreInstaller"})");
    Put("scenes/level.json", R"({"objects": [
      {"name": "Context", "components": [{"type": "SceneContext", "installers": ["data/sound_player_installer"]}]},
      {"name": "Sounds", "components": [{"type": "SoundManager"}]}
    ]})");
  }
};

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() : harness(Testing::HarnessOptions{.assets = content.Path()}) { Compose(); }

  void Restart() {
    harness.Restart();
    Compose();
  }

  Engine::Application& App() { return harness.App(); }
  /// Loads a scene; it is in place after one frame and starts in the next.
  Engine::Scene& Load(const std::string& name) {
    App().Scenes().LoadScene(name);
    harness.Step();
    return *App().Scenes().ActiveScene();
  }
  template <typename T>
  T& Resolve() {
    return *App().Service<Injection::Injector>().ContainerOf(*App().Scenes().ActiveScene())->Resolve<T>();
  }
  Ref<Engine::AudioClip> Clip(std::string_view name) {
    return App().GetAssets().Load<Engine::AudioClip>("sounds/" + std::string(name));
  }
  /// Every player of the active scene, idle or busy, in the order they were made.
  template <typename Player>
  std::vector<Player*> Players() {
    std::vector<Player*> players;
    for (Engine::SceneObject* root : App().Scenes().ActiveScene()->RootObjects()) {
      for (Player* player : root->GetComponentsInChildren<Player>(true)) players.push_back(player);
    }
    return players;
  }
  /// The players whose source is playing now.
  template <typename Player>
  std::vector<Player*> Busy() {
    std::vector<Player*> busy = Players<Player>();
    std::erase_if(busy, [](const Player* player) { return !player->source->IsPlaying(); });
    return busy;
  }
  /// The save file as the store last wrote it.
  Engine::Value SaveFile() {
    return Engine::ParseJson(Engine::ReadFile(harness.DataFolder() / "SaveData").value_or("{}"), "SaveData");
  }

  Content content;
  Testing::Harness harness;

 private:
  void Compose() {
    auto& types = App().Types();
    Engine::RegisterAudioTypes(types);
    Engine::AddAudioLoaders(App().GetAssets());
    types.Register<Ostwick::Sounds::SoundPlayer>("SoundPlayer");
    types.Register<Ostwick::Sounds::SoundManager>("SoundManager");
    types.Register<Ostwick::SoundPlayerInstaller>("SoundPlayerInstaller");
    types.Register<Ostwick::Sounds::Module::SoundPlayer>("Ostwick.Sounds.Module.SoundPlayer");
    types.Register<Ostwick::Sounds::Module::SoundManager>("Ostwick.Sounds.Module.SoundManager");
    types.Register<Ostwick::Sounds::Module::SoundPlayerInstaller>("Ostwick.Sounds.Module.SoundPlayerInstaller");
    types.Register<SaveStoreInstaller>("Test.SaveStoreInstaller");
    auto& injector = App().Service<Injection::Injector>();
    injector.SetProjectInstallers({App().GetAssets().Load<Injection::AssetInstaller>("data/project_installer")});
  }
};

}  // namespace SoundTesting
