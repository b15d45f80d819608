// What a character motor costs: one capsule sweep among a level's colliders, and whole physics steps with a
// number of characters walking on a floor among them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "benchmarks/quiet_options.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "modules/motor/character_motor.h"
#include "modules/motor/register_types.h"

namespace {

using Engine::Vector3;

Engine::ApplicationOptions Quiet() {
  Engine::ApplicationOptions options = Benchmarks::QuietOptions();
  options.fixedFrameTime = 0.02;  // one physics step a frame
  return options;
}

/// Walks in a circle on the ground, falling while off it.
class Walker final : public Engine::Component, public Motor::ICharacterController {
 public:
  Motor::CharacterMotor* motor = nullptr;
  float angle = 0;

  void UpdateRotation(Engine::Quaternion&, float) override {}
  void UpdateVelocity(Vector3& velocity, float deltaTime) override {
    angle += deltaTime;
    const Vector3 move(std::cos(angle) * 4, 0, std::sin(angle) * 4);
    const Motor::GroundingReport& ground = motor->Grounding();
    if (ground.isStableOnGround) {
      velocity = motor->GetDirectionTangentToSurface(move, ground.groundNormal) * 4.0f;
    } else {
      velocity += Vector3(0, -30, 0) * deltaTime;
    }
  }
};

/// A floor with a grid of crates standing on it, 10 units apart.
Engine::Scene& Level(Engine::Application& app) {
  Motor::RegisterMotorTypes(app.Types());
  Engine::Scene& scene = app.Scenes().CreateScene("bench");
  Engine::SceneObject& floor = scene.CreateObject("floor");
  floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
  floor.AddComponent<Engine::BoxCollider>().size = Vector3(200, 1, 200);
  for (int x = -5; x < 5; ++x) {
    for (int z = -5; z < 5; ++z) {
      Engine::SceneObject& crate = scene.CreateObject("crate");
      crate.GetTransform().SetPosition(Vector3(x * 10 + 5, 0.5f, z * 10 + 5));
      crate.AddComponent<Engine::BoxCollider>();
    }
  }
  return scene;
}

// A capsule of the default size swept two units down onto the floor, as a fast fall's step does.
void CapsuleSweep(benchmark::State& state) {
  Engine::Application app(Quiet());
  Level(app);
  app.Step();
  Engine::PhysicsWorld& world = app.Service<Engine::PhysicsWorld>();
  world.SyncTransforms();
  for (auto _ : state) {
    auto hit = world.CapsuleCast(Vector3(1, 2.5f, 1), Vector3(1, 3.5f, 1), 0.5f, Vector3(0, -1, 0), 2.5f);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(CapsuleSweep);

// Whole frames of one physics step each: the motors, then the simulation of everything; none shows the frame alone.
void WalkingCharacters(benchmark::State& state) {
  Engine::Application app(Quiet());
  Engine::Scene& scene = Level(app);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Engine::SceneObject& object = scene.CreateObject("character");
    const int column = i % 8;
    const int row = i / 8;
    object.GetTransform().SetPosition(
        Vector3(static_cast<float>(column) * 2.0f, 0.01f, static_cast<float>(row) * 2.0f));
    auto& motor = object.AddComponent<Motor::CharacterMotor>();
    auto& walker = object.AddComponent<Walker>();
    walker.motor = &motor;
    motor.SetController(&walker);
  }
  for (int i = 0; i < 10; ++i) app.Step();
  for (auto _ : state) app.Step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(WalkingCharacters)->Arg(0)->Arg(1)->Arg(16);

}  // namespace
