/*
 * Builds a small level in which floating labels can be spawned, watched and counted. Content
 * writes the assets to a temporary folder; FloatingTest starts a harness on that folder, registers
 * the types the assets name and loads the level. The spawner and the label pool are then taken
 * from the level's injection container, so tests use the objects that the scene's installer has
 * bound. Registration has to come before the load, and the load before any lookup.
 */
#pragma once
// A real Application on a small assets folder: the shipped label template and installer, and a level scene with
// the spawner and a main camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/register_types.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/register_types.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "shell/floating/floating_image_text_installer.h"
#include "shell/floating/floating_image_text_spawner.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace FloatingTesting {

using Engine::Ref;
using UI::Floating::FloatingImageText;
using UI::Floating::FloatingImageTextSpawner;

class Content final : public Testing::TempFolder {
 public:
  Content() {
    namespace fs = std::filesystem;
    const fs::path shipped = Testing::ShippedAssets();
    // The folders must be there first: copying a file does not create the folder it goes into.
    for (const char* folder : {"data", "templates", "scenes"}) fs::create_directories(Path() / folder);
    fs::copy(shipped / "templates/floating_image_text.json", Path() / "templates/floating_image_text.json");
    fs::copy(shipped / "data/floating_image_text_installer.json", Path() / "data/floating_image_text_installer.json");
    Put("build.json", R"({"scenes": ["level"]})");
    // The spawner's time of 1 gives each label a life of one second, and the timings in the label
    // tests are built on it. FloatingTest finds the camera by its object name.
    Put("scenes/level.json", R"({"objects": [
      {"name": "Context", "components": [
        {"type": "SceneContext", "installers": ["data/floating_image_text_installer"]}]},
      {"name": "Floating", "components": [{"type": "FloatingImageTextSpawner", "time": 1}]},
      {"name": "Camera", "tag": "MainCamera", "position": [0, 4, -10], "components": [{"type": "Camera"}]}
    ]})");
  }
};

class FloatingTest : public ::testing::Test {
 protected:
  FloatingTest() : harness(Testing::HarnessOptions{.assets = content.Path()}) {
    auto& types = App().Types();
    Engine::RegisterGraphicsTypes(types);
    Engine::RegisterUiTypes(types);
    // These strings are the names that the JSON uses in its type fields, so a changed name here
    // must be changed in the assets as well.
    types.Register<UI::Floating::FloatingItem>("FloatingItem");
    types.Register<FloatingImageText>("FloatingImageText");
    types.Register<FloatingImageTextSpawner>("FloatingImageTextSpawner");
    types.Register<UI::Floating::FloatingImageTextInstaller>("FloatingImageTextInstaller");
    // Asked for ahead of the load, so that the injector is in place when the scene's context is
    // created.
    App().Service<Injection::Injector>();
    App().Scenes().LoadScene("level");
    // Test bodies begin after these frames, with the level active and its container ready.
    harness.Step(2);
  }

  Engine::Application& App() { return harness.App(); }
  Engine::Scene& Level() { return *App().Scenes().ActiveScene(); }
  // Looks in the container of the active level, so it may be called only while that level is
  // loaded.
  template <typename T>
  T& Resolve() {
    return *App().Service<Injection::Injector>().ContainerOf(Level())->Resolve<T>();
  }
  FloatingImageTextSpawner& Spawner() { return Resolve<FloatingImageTextSpawner>(); }
  FloatingImageText::Pool& Pool() { return Resolve<FloatingImageText::Pool>(); }
  Engine::Camera& Camera() { return *Level().Find("Camera")->GetComponent<Engine::Camera>(); }
  /// Every label of the level, idle or floating, in the order they were made.
  std::vector<FloatingImageText*> Labels() {
    std::vector<FloatingImageText*> labels;
    for (Engine::SceneObject* root : Level().RootObjects()) {
      // The argument true includes inactive objects. A label that has gone back to the pool is
      // inactive and would otherwise be missed.
      for (FloatingImageText* label : root->GetComponentsInChildren<FloatingImageText>(true)) labels.push_back(label);
    }
    return labels;
  }

  // Content must stay before the harness: its path is used to construct the harness, and in
  // destruction the harness goes first, while the folder still exists.
  Content content;
  Testing::Harness harness;
};

}  // namespace FloatingTesting
