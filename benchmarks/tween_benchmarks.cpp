// How fast running move tweens advance, each frame.
#include <benchmark/benchmark.h>

#include "benchmarks/quiet_options.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "modules/tween/tween_system.h"
#include "modules/tween/tweens.h"

namespace {

constexpr int tweenCount = 10'000;

void Tween(benchmark::State& state) {
  Engine::Application app(Benchmarks::QuietOptions());
  auto& scene = app.Scenes().CreateScene("bench");
  for (int i = 0; i < tweenCount; ++i) {
    auto& object = scene.CreateObject("mover");
    Tweening::Move(object, Engine::Vector3(static_cast<float>(i), 10, 0), 1e6f).SetLoops(-1, Tweening::LoopType::Yoyo);
  }
  // One step runs untimed, so work done only on the first frame stays out of the measurement.
  app.Step();
  for (auto _ : state) {
    app.Step();
  }
  // Each frame counts as 10,000 items, so the reported rate is tweens advanced per second, not
  // frames.
  state.SetItemsProcessed(state.iterations() * tweenCount);
}
BENCHMARK(Tween);

}  // namespace
