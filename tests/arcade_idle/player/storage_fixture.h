#pragma once
// A level with the shipped sound manager and a player's storage with real flights: units leave over half a second
// with pauses of 0.099 s shrinking to 0.05 s between them, and come in at 20 units a second. Two resources made in
// code (wood, ore) have small unit templates, and a test sink takes serial sends while the player is inside it and
// writes down every delivery.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "arcade_idle/move_animations/move_static_base.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "engine/physics/register_types.h"
#include "engine/ui/register_types.h"
#include "modules/injection/injector.h"
#include "modules/views/register_types.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace StorageTesting {

using ArcadeIdle::Player::PlayerStorage;
using ArcadeIdle::Resource::ResourceData;
using Engine::Vector3;

/// A static flight of a chosen duration.
class TimedFlight final : public ArcadeIdle::MoveAnimations::MoveStaticBase {
 public:
  explicit TimedFlight(float seconds) { duration = seconds; }
};

/// A sink as the player meets it: a serial send on entry, a stop on exit; it keeps every delivery.
class TestSink : public ArcadeIdle::Trigger::ResourceTriggerBase {
 public:
  void OnPlayerEnter(PlayerStorage& storage) override {
    ResourceTriggerBase::OnPlayerEnter(storage);
    storage.SendResourceToTargetSerially(*this);
  }
  void OnPlayerExit(PlayerStorage& storage) override {
    ResourceTriggerBase::OnPlayerExit(storage);
    storage.StopResourceToTargetSerially();
  }
  void ReceiveResource(const ResourceData& resource, float amount) override {
    deliveries.push_back(amount);
    ResourceTriggerBase::ReceiveResource(resource, amount);
  }
  float Received() const { return std::accumulate(deliveries.begin(), deliveries.end(), 0.0f); }

  std::vector<float> deliveries;
};

class StorageTest : public SoundTesting::SoundTest {
 protected:
  static constexpr float flightSeconds = 0.5f;

  StorageTest() {
    auto& types = App().Types();
    Engine::RegisterPhysicsTypes(types);
    Engine::RegisterUiTypes(types);
    Views::RegisterViewsTypes(types);
    ArcadeIdle::RegisterTypes(types);
    content.Put("templates/wood_unit.json", R"({"name": "WoodUnit"})");
    content.Put("templates/ore_unit.json", R"({"name": "OreUnit"})");
    level = &Load("level");
    Injection::Container& container = *App().Service<Injection::Injector>().ContainerOf(*level);
    container.Bind<Engine::Collider>().FromSameObject();
    container.Bind<PlayerStorage>().FromHierarchy();
    wood = MakeResource(1, "templates/wood_unit");
    ore = MakeResource(2, "templates/ore_unit");
  }

 public:
  // Ends the run while the assets made here still exist.
  ~StorageTest() override { harness.Quit(); }

 protected:
  /// Flights, clips and pauses set on a storage of type S on a new object at position.
  template <typename S = PlayerStorage>
  S& MakeStorage(Engine::SceneObject& object) {
    auto& storage = object.AddComponent<S>();
    storage.fromStorageSeries = outFlight.get();
    storage.fromStorageParallel = outFlight.get();
    storage.toStorageSeries = inFlight.get();
    storage.seriesSendDelay = {0.05f, 0.1f};
    storage.resourceReceiveClip = Clip("pickup");
    storage.resourceSendStartClip = Clip("send");
    storage.resourceSendSeriallyClip = Clip("drop");
    return storage;
  }
  PlayerStorage& Player() {
    if (storage == nullptr) storage = &MakeStorage(level->CreateObject("Player"));
    return *storage;
  }
  /// A sink at position asking for required of resource; it starts with the next frame.
  TestSink& Sink(ResourceData& resource, float required, const Vector3& position = {0, 0, 5}) {
    Engine::SceneObject& object = level->CreateObject("Sink");
    object.GetTransform().SetPosition(position);
    auto& sink = object.AddComponent<TestSink>();
    sink.requiredResource = resource;
    sink.requiredAmount = required;
    return sink;
  }

  /// Gives the storage amount of resource without any flight.
  void Hold(ResourceData& resource, float amount) { Player().GainResource(resource, amount); }
  float Held(const ResourceData& resource) { return Player().Resources().Amount(resource); }
  /// Root objects of the level named name: units in the air, or stacked.
  int Count(const std::string& name) const {
    int count = 0;
    for (Engine::SceneObject* root : level->RootObjects()) count += root->Name() == name ? 1 : 0;
    return count;
  }

  Engine::Scene* level = nullptr;
  PlayerStorage* storage = nullptr;
  std::unique_ptr<TimedFlight> outFlight = std::make_unique<TimedFlight>(flightSeconds);
  /// 20 units a second (the default).
  std::unique_ptr<ArcadeIdle::MoveAnimations::MoveDynamicBase> inFlight =
      std::make_unique<ArcadeIdle::MoveAnimations::MoveDynamicBase>();
  std::unique_ptr<ResourceData> wood;
  std::unique_ptr<ResourceData> ore;

 private:
  std::unique_ptr<ResourceData> MakeResource(int id, const std::string& unit) {
    auto resource = std::make_unique<ResourceData>();
    resource->resourceId = id;
    resource->unitPreviewObject = App().GetAssets().Load<Engine::Template>(unit);
    return resource;
  }
};

}  // namespace StorageTesting
