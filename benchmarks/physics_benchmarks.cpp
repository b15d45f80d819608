// How fast a character's capsule sweeps through a level, and how long a physics step of a busy level takes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "benchmarks/quiet_options.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"

namespace {

using Engine::Vector3;

/// A falling-shooter level: a shaft 400 units deep with walls, 200 platforms and 40 gates, and a player capsule on a
/// kinematic body at its top.
struct Level {
  explicit Level(Engine::Application& app) : scene(app.Scenes().CreateScene("level")) {
    Engine::RegisterPhysicsTypes(app.Types());
    for (float side : {-6.0f, 6.0f}) Box(Vector3(side, -200, 0), Vector3(1, 400, 4), false);
    for (int i = 0; i < 200; ++i) {
      const float x = static_cast<float>(i % 5) * 2 - 4;
      Box(Vector3(x, -2.0f * static_cast<float>(i), 0), Vector3(2.5f, 0.2f, 2), false);
    }
    for (int i = 0; i < 40; ++i) Box(Vector3(0, -10.0f * static_cast<float>(i) - 5, 0), Vector3(10, 0.1f, 4), true);
    player = &scene.CreateObject("player");
    player->GetTransform().SetPosition(Vector3(0.5f, -2.5f, 0));
    auto& capsule = player->AddComponent<Engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.6f;
    body = &player->AddComponent<Engine::Rigidbody>();
    body->isKinematic = true;
    app.Step();
  }

  void Box(const Vector3& position, const Vector3& size, bool trigger) {
    auto& object = scene.CreateObject(trigger ? "gate" : "wall");
    object.GetTransform().SetPosition(position);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
  }

  Engine::Scene& scene;
  Engine::SceneObject* player = nullptr;
  Engine::Rigidbody* body = nullptr;
};

// The motor's query: the player's capsule swept 2 units down onto the platform below, its own body ignored.
void CapsuleSweep(benchmark::State& state) {
  Engine::Application app(Benchmarks::QuietOptions());
  Level level(app);
  auto& world = app.Service<Engine::PhysicsWorld>();
  const Engine::QueryFilter filter{.triggers = Engine::QueryTriggers::Ignore, .ignoreBody = level.body};
  const auto [bottom, top] = level.player->GetComponent<Engine::CapsuleCollider>()->WorldShape().CapsulePoints();
  int hits = 0;
  for (auto _ : state) {
    auto hit = world.CapsuleCast(bottom, top, 0.4f, Vector3(0, -1, 0), 2, filter);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  if (hits == 0) state.SkipWithError("the sweep met nothing");
}
BENCHMARK(CapsuleSweep);

// The same sweep asked for everything on the way, triggers included.
void CapsuleSweepAll(benchmark::State& state) {
  Engine::Application app(Benchmarks::QuietOptions());
  Level level(app);
  auto& world = app.Service<Engine::PhysicsWorld>();
  const Engine::QueryFilter filter{.ignoreBody = level.body};
  const auto [bottom, top] = level.player->GetComponent<Engine::CapsuleCollider>()->WorldShape().CapsulePoints();
  for (auto _ : state) {
    auto hits = world.CapsuleCastAll(bottom, top, 0.4f, Vector3(0, -1, 0), 12, filter);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(CapsuleSweepAll);

// One frame of the level with the player falling at 100 units a second, 20 bullets flying down at 60 and 10
// dynamic drones: transforms taken up, sweeps, the simulation and the contacts.
void BusyFrame(benchmark::State& state) {
  Engine::Application app(Benchmarks::QuietOptions());
  Level level(app);
  std::vector<Engine::SceneObject*> bullets;
  for (int i = 0; i < 20; ++i) {
    auto& bullet = level.scene.CreateObject("bullet");
    bullet.GetTransform().SetPosition(Vector3(static_cast<float>(i % 5) - 2, -static_cast<float>(i), 1));
    bullet.AddComponent<Engine::SphereCollider>().radius = 0.1f;
    bullet.AddComponent<Engine::Rigidbody>().isKinematic = true;
    bullets.push_back(&bullet);
  }
  for (int i = 0; i < 10; ++i) {
    auto& drone = level.scene.CreateObject("drone");
    drone.GetTransform().SetPosition(
        Vector3(static_cast<float>(i % 3) * 3 - 3, -20.0f * static_cast<float>(i) - 7, -1));
    drone.AddComponent<Engine::SphereCollider>().radius = 0.5f;
    auto& body = drone.AddComponent<Engine::Rigidbody>();
    body.useGravity = false;
    body.constraints = Engine::RigidbodyConstraints::FreezeAll;
  }
  app.Step();
  float depth = -2.5f;
  for (auto _ : state) {
    depth -= 100.0f / 60;
    if (depth < -390) depth = -2.5f;
    level.player->GetTransform().SetPosition(Vector3(0.5f, depth, 0));
    for (auto* bullet : bullets) {
      Engine::Transform& transform = bullet->GetTransform();
      transform.Translate(Vector3(0, -1, 0), true);
      if (transform.Position().y < -390) transform.SetPosition(Vector3(transform.Position().x, 0, 1));
    }
    app.Step();
  }
}
BENCHMARK(BusyFrame);

}  // namespace
