#pragma once
// A real Application on the shipped project with a small level scene over it: the level driver, the sound
// manager, the swerve input and the runner signals, in a scene that tests add floors, walls, drones and the
// player to in code. The bullet template and the three shooting stats are content too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/register_types.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/register_types.h"
#include "framework/register_types.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/register_types.h"
#include "modules/feedback/register_types.h"
#include "modules/injection/container.h"
#include "modules/injection/installer.h"
#include "modules/motor/character_motor.h"
#include "modules/motor/register_types.h"
#include "runner/register_types.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "shell/register_types.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace FallTesting {

using Engine::Vector3;

/// What a level's installer binds that the shell leaves to the level: its analytics adapter and its driver.
class LevelDriverInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override {
    auto& analytics = container.Adopt(std::make_unique<Ostwick::AnalyticsManager>());
    container.Bind<Ostwick::AnalyticsManager>().ToInstance(analytics);
    container.QueueForInjection(analytics);
    container.Bind<ArcadeIdle::Global::LevelManager>().FromHierarchy();
  }
};

/// Runs test code at a moment of the frame: before the motors in each physics step, and early or late in OnFrame.
class Hook : public Engine::Component {
 public:
  std::function<void()> physicsStep;
  std::function<void()> frame;

 protected:
  void OnPhysicsStep() override {
    if (physicsStep) physicsStep();
  }
  void OnFrame() override {
    if (frame) frame();
  }
};
class EarlyHook final : public Hook {
 public:
  static void Describe(Engine::Type<EarlyHook>& type) { type.Order(-1000); }
};
class LateHook final : public Hook {
 public:
  static void Describe(Engine::Type<LateHook>& type) { type.Order(1000); }
};

class Content final : public Testing::TempFolder {
 public:
  Content() {
    namespace fs = std::filesystem;
    const fs::path shipped = Testing::ShippedAssets();
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(shipped / "data", Path() / "data", options);
    fs::copy(shipped / "sounds", Path() / "sounds", options);
    fs::create_directories(Path() / "templates");
    fs::create_directories(Path() / "scenes");
    for (const char* name : {"project.json", "sound_player.json"}) {
      fs::copy(shipped / "templates" / name, Path() / "templates" / name, options);
    }
    Put("build.json", R"({"scenes": ["level"]})");
    Put("data/runner_installer.json", R"({"type": "RunnerInstaller"})");
    Put("data/level_driver_installer.json", R"({"type": "Test.LevelDriverInstaller"})");
    Put("scenes/level.json", R"({"objects": [
      {"name": "Context", "components": [{"type": "SceneContext", "installers": [
        "data/sound_player_installer", "data/runner_installer", "data/level_driver_installer"]}]},
      {"name": "Level", "components": [{"type": "LevelManager"}]},
      {"name": "Sounds", "components": [{"type": "SoundManager"}]}
    ]})");
    Put("templates/bullet.json", R"({"name": "Bullet", "layer": 8, "components": [
      {"type": "SphereCollider", "radius": 0.2},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "Shootable", "ease": "Linear"}
    ]})");
    for (const char* name : {"speed", "distance", "rate"}) {
      Put(std::string("data/shoot_") + name + "_stat.json", R"({"type": "Stat", "defaultValue": 1})");
      Put(std::string("data/shoot_") + name + ".json",
          std::string(R"({"type": "StatVariable", "stat": "data/shoot_)") + name + R"(_stat"})");
    }
  }
};

/// The layers that keep the player and its bullets, and the bullets among themselves, out of each other's way.
inline constexpr int playerLayer = 7;
inline constexpr int bulletLayer = 8;

/// The falling player as tests build it: a motor with a mover, standing (feet at its origin) where it is put.
struct Player {
  Engine::SceneObject* object;
  Motor::CharacterMotor* motor;
  Skarvel::Player::SkarvMover* mover;
};

class FallTest : public ::testing::Test {
 protected:
  FallTest() : harness(Testing::HarnessOptions{.assets = content.Path()}) {
    auto& types = App().Types();
    Engine::RegisterUiTypes(types);
    Engine::RegisterAudioTypes(types);
    Engine::AddAudioLoaders(App().GetAssets());
    Engine::RegisterGraphicsTypes(types);
    Engine::RegisterPhysicsTypes(types);
    Motor::RegisterMotorTypes(types);
    Feedback::RegisterFeedbackTypes(types);
    Vexmoor::RegisterTypes(types);
    Ostwick::RegisterTypes(types);
    Ostwick::Runner::RegisterTypes(types);
    ArcadeIdle::RegisterTypes(types);
    Skarvel::RegisterTypes(types);
    types.Register<LevelDriverInstaller>("Test.LevelDriverInstaller");
    types.Register<EarlyHook>("Test.EarlyHook");
    types.Register<LateHook>("Test.LateHook");
    App().Service<Engine::PhysicsSettings>().IgnoreLayerCollision(playerLayer, bulletLayer);
    App().Service<Engine::PhysicsSettings>().IgnoreLayerCollision(bulletLayer, bulletLayer);
    Ostwick::StartProject(App());
    App().Scenes().LoadScene("level");
    harness.Step(2);
  }

  Engine::Application& App() { return harness.App(); }
  Engine::Scene& Level() { return *App().Scenes().ActiveScene(); }
  ArcadeIdle::Global::LevelManager& Driver() {
    return *Level().Find("Level")->GetComponent<ArcadeIdle::Global::LevelManager>();
  }
  Engine::SceneObject& Object(const std::string& name, Vector3 position = {0, 0, 0},
                              Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = Level().CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
  }
  /// A still box: a platform, a wall or a part of a drone.
  Engine::BoxCollider& Box(const std::string& name, Vector3 center, Vector3 size,
                           Engine::SceneObject* parent = nullptr) {
    auto& box = Object(name, center, parent).AddComponent<Engine::BoxCollider>();
    box.size = size;
    return box;
  }
  /// Without a mover the motor only stands or hangs where it is.
  Player MakePlayer(Vector3 position, bool withMover = true) {
    Engine::SceneObject& object = Object("Player", position);
    object.SetLayer(playerLayer);
    auto& motor = object.AddComponent<Motor::CharacterMotor>();
    if (!withMover) return {&object, &motor, nullptr};
    auto& mover = object.AddComponent<Skarvel::Player::SkarvMover>();
    mover.Motor = &motor;
    return {&object, &motor, &mover};
  }
  Hook& OnEachStep(std::function<void()> action) {
    auto& hook = Object("Hook").AddComponent<EarlyHook>();
    hook.physicsStep = std::move(action);
    return hook;
  }

  /// The finger goes down (starting the level on its first press) and stays down.
  void Press(Engine::Vector2 at = {540, 1000}) { App().GetPointer().Push({Engine::PointerAction::Down, at}); }
  void MoveFinger(Engine::Vector2 to) { App().GetPointer().Push({Engine::PointerAction::Move, to}); }
  void Release() { App().GetPointer().Push({Engine::PointerAction::Up, App().GetPointer().Position()}); }
  /// Starts the level with a tap, leaving the finger up.
  void StartLevel() {
    Press();
    harness.Step();
    Release();
    harness.Step();
    ASSERT_TRUE(Driver().LevelRunning());
  }

  Content content;
  Testing::Harness harness;
};

}  // namespace FallTesting
