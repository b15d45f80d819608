#pragma once
// A level with the shipped sound manager and floating texts, a signal bus declaring the resource hit, and the
// player's storage with real flights; the plant "wood" (1 unit off per hit, 4 units a plant, three visuals by
// growth: sprout, bush, tree, each with a trigger collider tagged "Resource") and plant templates on it, growable
// and revivable.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "arcade_idle/move_animations/move_static_base.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/plant_resource_data.h"
#include "arcade_idle/resource/resource_growable.h"
#include "arcade_idle/signals/resource_signals.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/ui/register_types.h"
#include "modules/injection/injector.h"
#include "shell/floating/floating_image_text.h"
#include "shell/register_types.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace GrowableTesting {

using ArcadeIdle::Resource::PlantResourceData;
using ArcadeIdle::Resource::ResourceGrowable;
using ArcadeIdle::Signals::ResourceSignals;
using Engine::Vector3;

class GrowableTest : public SoundTesting::SoundTest {
 protected:
  GrowableTest() {
    auto& types = App().Types();
    Engine::RegisterGraphicsTypes(types);
    Engine::RegisterUiTypes(types);
    Engine::RegisterPhysicsTypes(types);
    Ostwick::RegisterTypes(types);
    ArcadeIdle::RegisterTypes(types);
    WriteContent();
    level = &Load("level");
    Injection::Container& container = *App().Service<Injection::Injector>().ContainerOf(*level);
    Injection::SignalBus& bus = container.InstallSignalBus();
    container.DeclareSignal<ResourceSignals::ResourceHitSignal>(Injection::Subscribers::Optional);
    bus.Subscribe<ResourceSignals::ResourceHitSignal>(
        *level->Find("Floating"), [this](const ResourceSignals::ResourceHitSignal& hit) { hits.push_back(hit); });

    Engine::SceneObject& player = level->CreateObject("Player");
    player.GetTransform().SetPosition({0, 0, -4});
    player.SetActive(false);
    storage = &player.AddComponent<ArcadeIdle::Player::PlayerStorage>();
    storage->toStorageSeries = inFlight.get();
    player.SetActive(true);
    container.Bind<ArcadeIdle::Player::PlayerStorage>().ToInstance(*storage);
    wood = App().GetAssets().Load<PlantResourceData>("data/wood");
  }

 public:
  // Ends the run while the assets made here still exist.
  ~GrowableTest() override { harness.Quit(); }

 protected:
  /// A plant of the template ("plant" or "revivable") at position, started in the next frame.
  template <typename T = ResourceGrowable>
  T& Plant(const std::string& kind = "plant", const Vector3& position = {0, 0, 0}) {
    Engine::SceneObject& plant =
        App().Instantiate(App().GetAssets().Load<Engine::Template>("templates/" + kind)->Root(), position,
                          Engine::Quaternion(1, 0, 0, 0), nullptr);
    return *plant.GetComponent<T>();
  }
  /// The name of the plant's visual, or "none".
  static std::string Visual(const ResourceGrowable& plant) {
    for (Engine::SceneObject* child : plant.GetSceneObject().Children()) {
      if (!child->IsDestroying()) return child->Name();
    }
    return "none";
  }
  /// The texts of the floating labels shown so far; each floats for 5 seconds, so none is reused within a test.
  std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (Engine::SceneObject* root : level->RootObjects()) {
      for (auto* label : root->GetComponentsInChildren<UI::Floating::FloatingImageText>(true)) {
        if (label->targetTextMesh) texts.push_back(label->targetTextMesh->text);
      }
    }
    return texts;
  }
  float Held() const { return storage->Resources().Amount(*wood); }
  Engine::SceneObject& Player() const { return storage->GetSceneObject(); }
  /// Gives the player a kinematic body with a ball of radius 0.5 at its feet' height + 0.5, so that contacts
  /// reach the sensors added to it; it moves where its transform is put.
  void GiveBody() {
    auto& body = Player().AddComponent<Engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    Player().AddComponent<Engine::SphereCollider>().center = {0, 0.5f, 0};
  }
  void MoveTo(const Vector3& position) { Player().GetTransform().SetPosition(position); }

  Engine::Scene* level = nullptr;
  ArcadeIdle::Player::PlayerStorage* storage = nullptr;
  Engine::Ref<PlantResourceData> wood;
  std::vector<ResourceSignals::ResourceHitSignal> hits;
  /// 20 units a second for each unit coming to the storage (the default).
  std::unique_ptr<ArcadeIdle::MoveAnimations::MoveDynamicBase> inFlight =
      std::make_unique<ArcadeIdle::MoveAnimations::MoveDynamicBase>();

 private:
  void WriteContent() {
    namespace fs = std::filesystem;
    const fs::path shipped = Testing::ShippedAssets();
    fs::copy(shipped / "templates/floating_image_text.json", content.Path() / "templates/floating_image_text.json");
    fs::copy(shipped / "data/floating_image_text_installer.json",
             content.Path() / "data/floating_image_text_installer.json");
    content.Put("scenes/level.json", R"({"objects": [
      {"name": "Context", "components": [{"type": "SceneContext",
        "installers": ["data/sound_player_installer", "data/floating_image_text_installer"]}]},
      {"name": "Sounds", "components": [{"type": "SoundManager"}]},
      {"name": "Floating", "components": [{"type": "FloatingImageTextSpawner", "time": 5}]},
      {"name": "Camera", "tag": "MainCamera", "position": [0, 4, -10], "components": [{"type": "Camera"}]}
    ]})");
    // Each visual is what the player's resource sensor touches.
    for (const char* visual : {"sprout", "bush", "tree"}) {
      content.Put(std::string("templates/") + visual + ".json",
                  std::string(R"({"name": ")") + visual + R"(", "tag": "Resource", "components": [
                    {"type": "SphereCollider", "radius": 0.5, "isTrigger": true}]})");
    }
    content.Put("templates/wood_unit.json", R"({"name": "WoodUnit"})");
    content.Put(
        "data/wood_visuals.json",
        R"({"type": "ResourceVisualData", "resourceVisuals": ["templates/sprout", "templates/bush", "templates/tree"]})");
    content.Put("data/wood.json", R"({"type": "PlantResourceData", "resourceId": 1,
      "unitPreviewObject": "templates/wood_unit", "cutSound": "sounds/cut", "unitReductionPerHit": 1,
      "unitsPerResource": 4, "resourceVisuals": ["data/wood_visuals"]})");
    content.Put("templates/plant.json",
                R"({"name": "Plant", "components": [{"type": "ResourceGrowable", "resourceData": "data/wood"}]})");
    content.Put("templates/revivable.json",
                R"({"name": "Plant", "components": [{"type": "ResourceRevivable", "resourceData": "data/wood"}]})");
  }
};

}  // namespace GrowableTesting
