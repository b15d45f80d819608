#pragma once
// A level with the shipped sound manager, a player's storage with real flights, two resources made in code (wood,
// ore) whose units are small templates, and makers of resource triggers and their views. The level's container binds
// colliders and trigger views from the object being injected, as the level installer does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "arcade_idle/move_animations/move_static_base.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/trigger/i_resource_trigger_view.h"
#include "arcade_idle/trigger/resource_count_view.h"
#include "arcade_idle/trigger/resource_filler_view.h"
#include "engine/physics/register_types.h"
#include "engine/physics/shape_colliders.h"
#include "engine/ui/register_types.h"
#include "modules/injection/injector.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace TriggerTesting {

using ArcadeIdle::Player::PlayerStorage;
using ArcadeIdle::Resource::ResourceData;

class ResourceTriggerTest : public SoundTesting::SoundTest {
 protected:
  ResourceTriggerTest() { BuildLevel(); }

 public:
  // Ends the run while the assets made here still exist.
  ~ResourceTriggerTest() override { harness.Quit(); }

 protected:
  /// A new run on the same data folder, set up as the first.
  void RestartLevel() {
    Restart();
    BuildLevel();
  }

  /// A new inactive object at position; components added to it are created when it is activated.
  Engine::SceneObject& Inactive(std::string name, const Engine::Vector3& position = {0, 0, 0},
                                Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = level->CreateObject(std::move(name), parent);
    object.GetTransform().SetLocalPosition(position);
    object.SetActive(false);
    return object;
  }

  /// A filler view's panel below parent; its parts are found through the view's fields.
  ArcadeIdle::Trigger::ResourceFillerView& AddFillerView(Engine::SceneObject& parent) {
    Engine::SceneObject& panel = level->CreateObject("Panel", &parent);
    auto& view = parent.AddComponent<ArcadeIdle::Trigger::ResourceFillerView>();
    view.ui = panel;
    view.requiredText = level->CreateObject("Required", &panel).AddComponent<Engine::Text>();
    view.fillImg = level->CreateObject("Fill", &panel).AddComponent<Engine::UiImage>();
    view.previewImg = level->CreateObject("Preview", &panel).AddComponent<Engine::UiImage>();
    return view;
  }

  ArcadeIdle::Trigger::ResourceCountView& AddCountView(Engine::SceneObject& parent) {
    Engine::SceneObject& panel = level->CreateObject("Panel", &parent);
    auto& view = parent.AddComponent<ArcadeIdle::Trigger::ResourceCountView>();
    view.ui = panel;
    view.currentText = level->CreateObject("Current", &panel).AddComponent<Engine::Text>();
    view.requiredText = level->CreateObject("Required", &panel).AddComponent<Engine::Text>();
    view.previewImg = level->CreateObject("Preview", &panel).AddComponent<Engine::UiImage>();
    return view;
  }

  /// Gives the storage amount of resource without any flight.
  void Hold(ResourceData& resource, float amount) { storage->GainResource(resource, amount); }
  float Held(const ResourceData& resource) const { return storage->Resources().Amount(resource); }

  Engine::Scene* level = nullptr;
  PlayerStorage* storage = nullptr;
  /// One second of game time for each unit leaving the storage (the default).
  std::unique_ptr<ArcadeIdle::MoveAnimations::MoveStaticBase> outFlight =
      std::make_unique<ArcadeIdle::MoveAnimations::MoveStaticBase>();
  /// 20 units a second for each unit coming to the storage (the default).
  std::unique_ptr<ArcadeIdle::MoveAnimations::MoveDynamicBase> inFlight =
      std::make_unique<ArcadeIdle::MoveAnimations::MoveDynamicBase>();
  std::unique_ptr<ResourceData> wood;
  std::unique_ptr<ResourceData> ore;

 private:
  void BuildLevel() {
    auto& types = App().Types();
    Engine::RegisterPhysicsTypes(types);
    Engine::RegisterUiTypes(types);
    ArcadeIdle::RegisterTypes(types);
    content.Put("templates/wood_unit.json", R"({"name": "WoodUnit"})");
    content.Put("templates/ore_unit.json", R"({"name": "OreUnit"})");
    level = &Load("level");
    Injection::Container& container = *App().Service<Injection::Injector>().ContainerOf(*level);
    container.Bind<Engine::Collider>().FromSameObject();
    container.Bind<ArcadeIdle::Trigger::IResourceTriggerView>().FromSameObject();

    wood = MakeResource(1, "templates/wood_unit");
    ore = MakeResource(2, "templates/ore_unit");
    Engine::SceneObject& player = level->CreateObject("Player");
    player.GetTransform().SetPosition({0, 0, -4});
    storage = &player.AddComponent<PlayerStorage>();
    storage->fromStorageSeries = outFlight.get();
    storage->fromStorageParallel = outFlight.get();
    storage->toStorageSeries = inFlight.get();
  }
  std::unique_ptr<ResourceData> MakeResource(int id, const std::string& unit) {
    auto resource = std::make_unique<ResourceData>();
    resource->resourceId = id;
    resource->unitPreviewObject = App().GetAssets().Load<Engine::Template>(unit);
    return resource;
  }
};

}  // namespace TriggerTesting
