#pragma once
/// Components and a data asset that the content tests' files are written for, and a harness that knows them.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "tests/support/harness.h"

namespace ContentTesting {

/// What OnLoaded saw, in the order it ran: "object path:max" for Health, "object path:Aim" for Aim.
inline std::vector<std::string> loadJournal;

class Health : public Engine::Component {
 public:
  static void Describe(Engine::Type<Health>& type) { type.Field("max", &Health::max); }
  float max = 10;

 private:
  void OnLoaded() override {
    loadJournal.push_back(GetSceneObject().Path() + ":" + std::to_string(static_cast<int>(max)));
  }
};

class DroneSettings : public Engine::Asset {
 public:
  static void Describe(Engine::Type<DroneSettings>& type) {
    type.Field("speed", &DroneSettings::speed).Field("drone", &DroneSettings::drone);
  }
  float speed = 1;
  Engine::Ref<Engine::Template> drone;
  int loadedCalls = 0;

 private:
  void OnLoaded() override { ++loadedCalls; }
};

class Aim : public Engine::Component {
 public:
  static void Describe(Engine::Type<Aim>& type) {
    type.Field("target", &Aim::target)
        .Field("health", &Aim::health)
        .Field("settings", &Aim::settings)
        .Field("spawn", &Aim::spawn);
  }
  Engine::Ref<Engine::SceneObject> target;
  Engine::Ref<Health> health;
  Engine::Ref<DroneSettings> settings;
  Engine::Ref<Engine::Template> spawn;

 private:
  void OnLoaded() override { loadJournal.push_back(GetSceneObject().Path() + ":Aim"); }
};

/// The folder of the fixture content beside this file.
inline std::filesystem::path Fixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures/content"; }

/// A harness on an assets folder, with the test types registered.
struct ContentHarness : Testing::Harness {
  explicit ContentHarness(std::filesystem::path assets) : Testing::Harness(Testing::HarnessOptions{std::move(assets)}) {
    loadJournal.clear();
    App().Types().Register<Health>("Health");
    App().Types().Register<Aim>("Aim");
    App().Types().Register<DroneSettings>("DroneSettings");
  }
  Engine::Assets& Assets() { return App().GetAssets(); }
};

}  // namespace ContentTesting
