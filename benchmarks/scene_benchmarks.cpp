// How fast the frame loop calls components, and how fast a template is copied and destroyed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "benchmarks/quiet_options.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace {

class Accumulator : public Engine::Component {
 public:
  float total = 0;

 protected:
  void OnFrame() override { total += DeltaTime(); }
};

class Marker : public Engine::Component {
 public:
  static void Describe(Engine::Type<Marker>& type) { type.Field("value", &Marker::value); }
  float value = 1;
};

constexpr int objectCount = 10'000;

// 10,000 objects, each with a component that adds the frame time to a float.
void Update(benchmark::State& state) {
  Engine::Application app(Benchmarks::QuietOptions());
  auto& scene = app.Scenes().CreateScene("bench");
  for (int i = 0; i < objectCount; ++i) scene.CreateObject("object").AddComponent<Accumulator>();
  app.Step();
  auto& world = app.GetWorld();
  for (auto _ : state) {
    world.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(Update);

struct Bare {
  virtual ~Bare() = default;
  virtual void Tick(float dt) = 0;
};
struct BareAccumulator final : Bare {
  float total = 0;
  void Tick(float dt) override { total += dt; }
};
// A second kind keeps the compiler from guessing the callee: every call stays a real virtual call.
struct BareCounter final : Bare {
  int ticks = 0;
  void Tick(float) override { ++ticks; }
};

// The floor: a bare loop of as many virtual calls.
void UpdateFloor(benchmark::State& state) {
  std::vector<std::unique_ptr<Bare>> items;
  for (int i = 0; i < objectCount; ++i) {
    if (i % 2 == 0) {
      items.push_back(std::make_unique<BareAccumulator>());
    } else {
      items.push_back(std::make_unique<BareCounter>());
    }
  }
  const float dt = 1.0f / 60;
  for (auto _ : state) {
    for (auto& item : items) item->Tick(dt);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(UpdateFloor);

// Copy a root with one component and four children, then destroy it.
void Spawn(benchmark::State& state) {
  Engine::Application app(Benchmarks::QuietOptions());
  auto& scene = app.Scenes().CreateScene("bench");
  auto& prototype = scene.CreateObject("prototype");
  prototype.AddComponent<Marker>();
  for (int i = 0; i < 4; ++i) scene.CreateObject("child", &prototype);
  prototype.SetActive(false);
  auto& world = app.GetWorld();
  for (auto _ : state) {
    Engine::SceneObject& copy = app.Instantiate(prototype);
    world.DestroyNow(copy);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Spawn);

}  // namespace
