#pragma once
// Checkpoint assets as content authors them (A, B, C, D and E, with their priorities and preconditions), and an
// objective chain made in a code scene: a controller over some of them, beside its saver.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arcade_idle/checkpoint/checkpoint.h"
#include "arcade_idle/checkpoint/checkpoint_controller.h"
#include "arcade_idle/register_types.h"
#include "engine/scene/records.h"
#include "engine/scene/scene_object.h"
#include "modules/injection/injector.h"
#include "modules/injection/scene_context.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace CheckpointTesting {

using ArcadeIdle::Checkpoint::Checkpoint;
using ArcadeIdle::Checkpoint::CheckpointController;
using ArcadeIdle::Checkpoint::CheckpointControllerEntity;
using Engine::Ref;

/// A (priority 0), B (5), C (10, after A), D (0), E (5, presented until complete).
class Content final : public Testing::TempFolder {
 public:
  Content() {
    std::filesystem::create_directories(Path() / "data/checkpoints");
    std::filesystem::create_directories(Path() / "templates");
    Put("build.json", R"({"scenes": []})");
    Put("data/checkpoints/A.json", R"({"type": "Checkpoint", "priority": 0})");
    Put("data/checkpoints/B.json", R"({"type": "Checkpoint", "priority": 5})");
    Put("data/checkpoints/C.json",
        R"({"type": "Checkpoint", "priority": 10, "preconditions": ["data/checkpoints/A"]})");
    Put("data/checkpoints/D.json", R"({"type": "Checkpoint", "priority": 0})");
    Put("data/checkpoints/E.json", R"({"type": "Checkpoint", "priority": 5, "presentUntilComplete": true})");
  }
};

class CheckpointTest : public ::testing::Test {
 protected:
  static constexpr const char* key = "chain";

  CheckpointTest() : harness({.assets = content.Path()}) { Compose(); }

  /// Ends this run in good order and starts the next on the same data folder, with the chain gone.
  void Restart() {
    harness.Restart();
    Compose();
  }

  Engine::Application& App() { return harness.App(); }
  Checkpoint& Get(const std::string& name) { return *App().GetAssets().Load<Checkpoint>("data/checkpoints/" + name); }
  /// A chain template over the named checkpoints, with a saver under key beside the controller, placed in the
  /// scene; it starts in the next frame.
  void Chain(const std::vector<std::string>& names) {
    std::string path = "templates/chain";
    std::string list;
    for (const auto& name : names) {
      path += "_" + name;
      list += std::string(list.empty() ? "" : ", ") + "\"data/checkpoints/" + name + "\"";
    }
    content.Put(path + ".json", R"({"name": "Chain", "components": [
      {"type": "CheckpointController", "checkpoints": [)" +
                                    list + R"(]},
      {"type": "CheckpointEntitySaver", "key": "chain"}]})");
    Engine::SceneObject& chain =
        App().Instantiate(App().GetAssets().Load<Engine::Template>(path)->Root(), &harness.Object("Level"));
    controller = chain.GetComponent<CheckpointController>();
  }
  /// Steps the frame in which the chain starts.
  void Start() { harness.Step(); }
  /// Notes each presentation of the named checkpoints from now on, by name.
  void Watch(const std::vector<std::string>& names) {
    for (const auto& name : names) {
      Get(name).OnPresent.Add(*watcher, [this](Checkpoint& checkpoint) { presented.push_back(checkpoint.Name()); });
    }
  }
  std::string Active() const {
    return controller->ActiveCheckpoint() ? controller->ActiveCheckpoint()->Name() : std::string("none");
  }
  /// The code scene's container, which binds what the chain's neighbours are injected with.
  Injection::Container& SceneContainer() { return *App().Service<Injection::Injector>().ContainerOf(harness.Scene()); }
  std::optional<CheckpointControllerEntity> Record() {
    return Engine::LoadRecord<CheckpointControllerEntity>(App(), key);
  }

  Content content;
  Testing::Harness harness;
  CheckpointController* controller = nullptr;
  std::vector<std::string> presented;

 private:
  void Compose() {
    ArcadeIdle::RegisterTypes(App().Types());
    App().Service<Injection::Injector>();
    watcher = &harness.Object("Watcher");
    // The scene's context, with no installers: the scene's container, which tests bind in, is made with it.
    watcher->AddComponent<Injection::SceneContext>();
    presented.clear();
  }

  Engine::SceneObject* watcher = nullptr;
};

}  // namespace CheckpointTesting
