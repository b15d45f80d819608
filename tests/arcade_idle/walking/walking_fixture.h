#pragma once
// A walking player on real physics: a row of 2 by 2 tiles on the tile layer, their tops at height 0, and a player
// with a character motor, a tile sensor, a mover walking at a speed stat's value and an input that fires on the
// level's signal bus. Physics steps are counted as the motor fixture does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arcade_idle/player/player_input.h"
#include "arcade_idle/player/player_mover.h"
#include "arcade_idle/player/player_tile_sensor.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/signals/player_signals.h"
#include "arcade_idle/stats/stat.h"
#include "arcade_idle/tile/tile_base.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_types.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "modules/injection/injector.h"
#include "modules/injection/scene_context.h"
#include "modules/motor/character_motor.h"
#include "modules/motor/register_types.h"
#include "tests/support/harness.h"

namespace WalkingTesting {

using ArcadeIdle::Player::PlayerInput;
using ArcadeIdle::Player::PlayerMover;
using ArcadeIdle::Player::PlayerTileSensor;
using ArcadeIdle::Signals::PlayerSignals;
using Engine::Vector3;

class WalkingTest : public ::testing::Test {
 protected:
  /// Makes the walking velocity 5 units a second with the step of 0.02 seconds.
  static constexpr float walkingSpeed = 250;

  WalkingTest() {
    auto& types = harness.App().Types();
    Engine::RegisterPhysicsTypes(types);
    Motor::RegisterMotorTypes(types);
    ArcadeIdle::RegisterTypes(types);
    Injection::Injector& injector = harness.App().Service<Injection::Injector>();
    // The scene's context, with no installers, makes the scene's container.
    harness.Object("Context").AddComponent<Injection::SceneContext>();
    Injection::Container& container = *injector.ContainerOf(harness.Scene());
    container.InstallSignalBus();
    container.DeclareSignal<PlayerSignals::PlayerInputSignal>(Injection::Subscribers::Optional);
    bus = &*container.Resolve<Injection::SignalBus>();
    speed->SetValue(walkingSpeed);
  }

 public:
  // Ends the run while the stat made here still exists.
  ~WalkingTest() override { harness.Quit(); }

 protected:
  /// A tile centred on z with its top at height 0.
  void Tile(float z) {
    Engine::SceneObject& ground = harness.Object("Tile");
    ground.SetLayer(ArcadeIdle::Tile::TileBase::TileLayer);
    ground.GetTransform().SetPosition({0, -0.5f, z});
    ground.AddComponent<Engine::BoxCollider>().size = {2, 1, 2};
    ground.AddComponent<ArcadeIdle::Tile::TileBase>();
  }
  /// The player standing at feet, facing +z; it takes part from the next frame.
  void MakePlayer(const Vector3& feet = {0, 0, 0}) {
    Engine::SceneObject& object = harness.Object("Player");
    object.GetTransform().SetPosition(feet);
    object.SetActive(false);
    motor = &object.AddComponent<Motor::CharacterMotor>();
    sensor = &object.AddComponent<PlayerTileSensor>();
    mover = &object.AddComponent<PlayerMover>();
    mover->motor = motor;
    mover->tileSensor = sensor;
    mover->speedStat = speed.get();
    input = &object.AddComponent<PlayerInput>();
    object.SetActive(true);
  }
  void Stick(float x, float y) { input->ProcessInput({x, y}); }
  /// Steps frames until the physics has stepped count more times.
  void Steps(int count) {
    int steps = 0;
    auto handle = harness.App().Service<Engine::PhysicsWorld>().stepping.Add([&] { ++steps; });
    while (steps < count) harness.Step();
    handle.Remove();
  }
  const Vector3& Feet() const { return motor->Position(); }

  Testing::Harness harness;
  Injection::SignalBus* bus = nullptr;
  std::unique_ptr<ArcadeIdle::Stats::Stat> speed = std::make_unique<ArcadeIdle::Stats::Stat>();
  Motor::CharacterMotor* motor = nullptr;
  PlayerTileSensor* sensor = nullptr;
  PlayerMover* mover = nullptr;
  PlayerInput* input = nullptr;
};

}  // namespace WalkingTesting
