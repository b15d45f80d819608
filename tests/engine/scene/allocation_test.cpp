// A frame in which nothing is created allocates nothing: the frame loop, routines, timers and events reuse what
// they have.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/application.h"
#include "tests/support/harness.h"

namespace {
std::atomic<bool> counting = false;
std::atomic<long> allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

/// Raises an event every frame, waits in a routine and ticks on a timer: the usual work of a frame.
class Busy : public Engine::Component {
 public:
  static void Describe(Engine::Type<Busy>& type) { type.Action("Tick", &Busy::Tick); }
  Engine::Event<float> moved;
  float heard = 0;
  int ticks = 0;
  void Tick() { ++ticks; }

 protected:
  void OnEnable() override {
    WhileEnabled(moved, [this](float distance) { heard += distance; });
    InvokeRepeating("Tick", 0, 0.1f);
    StartRoutine([](Engine::Ref<Busy> self) -> Engine::Routine {
      for (;;) {
        co_await Engine::WaitSeconds{0.05f};
        if (self) self->heard += 1;
        co_await Engine::NextFrame{};
      }
    }(this));
  }
  void OnFrame() override { moved.Raise(DeltaTime()); }
  void OnLateFrame() override { heard *= 0.5f; }
};

TEST(AllocationTest, AFrameInWhichNothingIsCreatedAllocatesNothing) {
  Testing::Harness harness;
  harness.App().Types().Register<Busy>("Busy");
  for (int i = 0; i < 100; ++i) harness.Object("busy").AddComponent<Busy>();
  harness.App().GetPreferences().SetInt("settled", 1);
  harness.Step(120);  // everything has started, grown its lists and written its files

  allocations = 0;
  counting = true;
  harness.Step(60);
  counting = false;
  EXPECT_EQ(allocations, 0);
}

}  // namespace
