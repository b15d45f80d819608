// How fast one signal reaches eight subscribers on the signal bus.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "modules/injection/signal_bus.h"

namespace {

// The payload is a single int, so the timing is mostly the bus's own dispatch.
struct Ping {
  int value = 0;
};

class Listener : public Engine::Object {
 public:
  void Hear(const Ping& ping) { total += ping.value; }
  int total = 0;
};

void Signal(benchmark::State& state) {
  Injection::SignalBus bus;
  bus.Declare<Ping>();
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < 8; ++i) {
    // Each listener has its own heap allocation, so the pointer given to the bus stays valid when
    // the vector grows.
    listeners.push_back(std::make_unique<Listener>());
    bus.Subscribe<Ping>(listeners.back().get(), &Listener::Hear);
  }
  for (auto _ : state) {
    bus.Fire(Ping{1});
  }
  benchmark::DoNotOptimize(listeners.front()->total);
  // One item is one Fire, which means eight Hear calls.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Signal);

}  // namespace
