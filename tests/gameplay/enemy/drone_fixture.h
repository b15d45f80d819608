#pragma once
// A real Application on the shipped project with a small level scene (its sound manager and level driver, and an
// installer binding what the drones and the stomp sensor ask for), into which each test puts a player (the real
// character motor and falling mover, standing on a platform) and drones built part by part.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/register_types.h"
#include "framework/register_types.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/enemy/enemy.h"
#include "gameplay/enemy/enemy_mover.h"
#include "gameplay/enemy/enemy_movers.h"
#include "gameplay/enemy/enemy_sensor.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/register_types.h"
#include "gameplay/signals/skarvel_signals.h"
#include "modules/animation_states/register_types.h"
#include "modules/animation_states/state_player.h"
#include "modules/camera_rig/register_types.h"
#include "modules/feedback/register_types.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "modules/injection/register_types.h"
#include "modules/motor/character_motor.h"
#include "modules/motor/register_types.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "shell/register_types.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace DroneTesting {

using Engine::Vector3;

/// Layers of the test level: the stomp ray sees drones' bodies only.
inline constexpr int playerLayer = 8;
inline constexpr int droneLayer = 10;
inline constexpr int sensorLayer = 11;

/// What a level's installer binds for these pieces.
class DroneLevelInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override {
    auto& analytics = container.Adopt(std::make_unique<Ostwick::AnalyticsManager>());
    container.Bind<Ostwick::AnalyticsManager>().ToInstance(analytics);
    container.QueueForInjection(analytics);
    container.Bind<ArcadeIdle::Global::LevelManager>().FromHierarchy();
    container.Bind<Skarvel::Player::SkarvMover>().FromHierarchy();
    container.Bind<AnimationStates::StatePlayer>().FromSameObject();
    container.DeclareSignal<Skarvel::Global::SkarvelSignals::EnemyKillSignal>(Injection::Subscribers::Optional);
  }
};

inline std::filesystem::path Fixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

/// The shipped project, data, sounds, materials and shaders, with the fixtures over them.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    namespace fs = std::filesystem;
    const fs::path shipped = Testing::ShippedAssets();
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    for (const char* folder : {"data", "sounds", "materials", "shaders"}) {
      fs::copy(shipped / folder, Path() / folder, options);
    }
    fs::create_directories(Path() / "templates");
    for (const char* file : {"project.json", "sound_player.json"}) {
      fs::copy(shipped / "templates" / file, Path() / "templates" / file, options);
    }
    fs::copy(Fixtures(), Path(), options);
  }
};

struct Player {
  Engine::SceneObject& object;
  Motor::CharacterMotor& motor;
  Skarvel::Player::SkarvMover& mover;
  Skarvel::Damageable::Damageable& health;
};

enum class Flight { Horizontal, Planar };

struct DroneOptions {
  Flight flight = Flight::Horizontal;
  float health = 1;
  float sense = 6;             ///< Radius of the sensing zone.
  float moveSpeed = 0.05f;     ///< Units a frame: 3 a second at 60 frames.
  float stoppingDistance = 4;  ///< Squared: within two units.
  float hitForce = 10;
  bool attackOnFirstTouch = true;
  std::vector<Vector3> waypoints;  ///< World positions.
  std::optional<Vector3> box;      ///< A box body of this size in place of the ball.
};

struct Drone {
  Engine::SceneObject& object;
  Engine::Rigidbody& body;
  Skarvel::Enemy::Enemy& enemy;
  Skarvel::Damageable::Damageable& health;
  Skarvel::Enemy::EnemyMover& mover;
  Engine::SceneObject& waypoints;

  Vector3 Position() const { return object.GetTransform().Position(); }
};

/// Counts the raises of an event with no arguments.
class Counter final : public Engine::Object {
 public:
  explicit Counter(Engine::Event<>& event) {
    event.Add(*this, [this] { ++count; });
  }
  int count = 0;
};

class DroneTest : public ::testing::Test {
 protected:
  DroneTest() : harness(Testing::HarnessOptions{.assets = content.Path()}) {
    auto& types = App().Types();
    Engine::RegisterGraphicsTypes(types);
    Engine::AddGraphicsLoaders(App().GetAssets());
    Engine::RegisterPhysicsTypes(types);
    Engine::RegisterAudioTypes(types);
    Engine::AddAudioLoaders(App().GetAssets());
    Engine::RegisterAnimationTypes(types);
    Engine::RegisterUiTypes(types);
    Injection::RegisterTypes(types);
    AnimationStates::RegisterAnimationStatesTypes(types);
    CameraRig::RegisterCameraRigTypes(types);
    Motor::RegisterMotorTypes(types);
    Feedback::RegisterFeedbackTypes(types);
    Vexmoor::RegisterTypes(types);
    Ostwick::RegisterTypes(types);
    Skarvel::RegisterTypes(types);
    types.Register<DroneLevelInstaller>("Test.DroneLevelInstaller");
    Ostwick::StartProject(App());
    ReloadLevel();
  }

  Engine::Application& App() { return harness.App(); }
  Engine::Scene& Level() { return *App().Scenes().ActiveScene(); }
  ArcadeIdle::Global::LevelManager& LevelDriver() {
    return *Level().Find("Level")->GetComponent<ArcadeIdle::Global::LevelManager>();
  }
  Injection::SignalBus& Bus() {
    return *App().Service<Injection::Injector>().ContainerOf(Level())->Resolve<Injection::SignalBus>();
  }

  /// A fresh level scene, its driver not started.
  void ReloadLevel() {
    App().Scenes().LoadScene("drones");
    harness.Step(2);
  }

  /// A static slab whose top face is at top, under x and z.
  Engine::SceneObject& Platform(const Vector3& top, const Vector3& size = {20, 0.1f, 20}) {
    Engine::SceneObject& platform = Level().CreateObject("Platform");
    platform.GetTransform().SetPosition(top - Vector3(0, size.y / 2, 0));
    platform.AddComponent<Engine::BoxCollider>().size = size;
    return platform;
  }

  /// The character with its feet at feet on a platform, with 100 health; built before it wakes, with extra parts
  /// added by dress.
  template <typename Dress>
  Player MakePlayer(const Vector3& feet, Dress&& dress) {
    Platform(feet);
    Engine::SceneObject& object = Level().CreateObject("Player");
    object.SetActive(false);
    object.SetTag("Player");
    object.SetLayer(playerLayer);
    object.GetTransform().SetPosition(feet);
    auto& motor = object.AddComponent<Motor::CharacterMotor>();
    auto& mover = object.AddComponent<Skarvel::Player::SkarvMover>();
    mover.Motor = motor;
    auto& damageable = object.AddComponent<Skarvel::Damageable::Damageable>();
    damageable.health = 100;
    Player player{object, motor, mover, damageable};
    dress(player);
    object.SetActive(true);
    return player;
  }
  Player MakePlayer(const Vector3& feet) {
    return MakePlayer(feet, [](Player&) {});
  }

  /// A drone whose body is a ball of radius 0.5 (or a box) held in the air, with a sensing zone around it; built before
  /// it wakes, with extra parts added by dress.
  template <typename Dress>
  Drone MakeDrone(const Vector3& at, const DroneOptions& options, Dress&& dress) {
    Engine::SceneObject& object = Level().CreateObject("Drone");
    object.SetActive(false);
    object.SetLayer(droneLayer);
    object.GetTransform().SetPosition(at);
    auto& body = object.AddComponent<Engine::Rigidbody>();
    body.useGravity = false;
    body.constraints = Engine::RigidbodyConstraints::FreezeAll;
    if (options.box) {
      object.AddComponent<Engine::BoxCollider>().size = *options.box;
    } else {
      object.AddComponent<Engine::SphereCollider>();
    }
    auto& enemy = object.AddComponent<Skarvel::Enemy::Enemy>();
    auto& health = object.AddComponent<Skarvel::Damageable::Damageable>();
    health.health = options.health;
    if (options.flight == Flight::Horizontal) {
      object.AddComponent<Skarvel::Enemy::HorizontalMover>();
    } else {
      object.AddComponent<Skarvel::Enemy::PlanarMover>();
    }
    Engine::SceneObject& waypoints = Level().CreateObject("Waypoints", &object);
    for (const Vector3& point : options.waypoints) {
      Level().CreateObject("Waypoint", &waypoints).GetTransform().SetPosition(point);
    }
    auto& mover = object.AddComponent<Skarvel::Enemy::EnemyMover>();
    mover.waypointsParent = waypoints;
    mover.ownDamageable = health;
    mover.moveSpeed = options.moveSpeed;
    mover.stoppingDistance = options.stoppingDistance;
    mover.hitForce = options.hitForce;
    mover.attackOnFirstTouch = options.attackOnFirstTouch;
    Engine::SceneObject& zone = Level().CreateObject("Sensor", &object);
    zone.SetLayer(sensorLayer);
    auto& sphere = zone.AddComponent<Engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = options.sense;
    auto& sensor = zone.AddComponent<Skarvel::Enemy::EnemySensor>();
    sensor.selfDamageable = health;
    sensor.mover = mover;
    Drone drone{object, body, enemy, health, mover, waypoints};
    dress(drone);
    object.SetActive(true);
    return drone;
  }
  Drone MakeDrone(const Vector3& at, const DroneOptions& options = {}) {
    return MakeDrone(at, options, [](Drone&) {});
  }

  /// A clip of length seconds that leaves the pose alone.
  AnimationStates::ClipTransition Clip(float length, Engine::ClipWrap wrap) {
    auto clip = std::make_unique<Engine::AnimationClip>();
    Engine::ClipCurve curve;
    curve.transform = Engine::TransformChannel::LocalScaleZ;
    curve.keys = {{0, 1}, {length, 1}};
    clip->curves.push_back(curve);
    clip->wrap = wrap;
    clip->Build();
    clips.push_back(std::move(clip));
    return AnimationStates::ClipTransition{clips.back().get(), 0, 1};
  }

  /// Steps frames until done says so, at most frames of them; whether it did.
  template <typename F>
  bool StepUntil(F&& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      harness.Step();
    }
    return done();
  }

  std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
  Content content;
  Testing::Harness harness;
};

}  // namespace DroneTesting
