/*
 * Checks that tweens already set up run from frame to frame without allocating. The global new and
 * delete operators are replaced by ones built on malloc and free, which add to a counter while a
 * flag is on. The test makes many kinds of tweens on twenty objects, runs two frames with the flag
 * off so that set-up is not counted, and then counts over 120 frames. Whatever the program
 * allocates in that window counts, so no other work belongs between the two switches of the flag.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/scene/application.h"
#include "modules/tween/tweens.h"
#include "tests/support/harness.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// Counts every allocation of this test program while counting is on. The whole family is replaced, so that
// every block is freed by the allocator that made it.
namespace {
void* Allocate(std::size_t size) noexcept {
  if (counting) ++allocations;
  // malloc may return null for a size of zero, which AllocateOrThrow would take for lack of
  // memory, so one byte is asked for instead.
  return std::malloc(size == 0 ? 1 : size);
}
void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using Engine::Vector3;
using Tweening::LoopType;

TEST(TweenAllocation, FramesInWhichNoTweenIsMadeAllocateNothing) {
  Testing::Harness h;
  float alpha = 1;
  int updates = 0;
  for (int i = 0; i < 20; ++i) {
    Engine::SceneObject& object = h.Object("object");
    // Spreads the durations, here from 0.3 s to 1.25 s, so that the loops of the twenty objects
    // turn on different frames.
    const auto f = static_cast<float>(i);
    Tweening::Move(object, Vector3(f, 1, 0), 0.3f + 0.05f * f).SetLoops(-1, LoopType::Yoyo);
    Tweening::MoveLocalY(object, 2, 0.25f).SetLoops(-1, LoopType::Incremental).SetBlendable();
    Tweening::RotateLocal(object, Vector3(0, 0, 30), 0.4f).SetRelative().SetBlendable().SetLoops(-1, LoopType::Yoyo);
    Tweening::PunchScale(object, Vector3(0.2f), 0.5f).SetLoops(-1);
    Tweening::JumpLocal(object, Vector3(1, 0, 0), 2, 2, 0.6f).SetLoops(-1, LoopType::Restart);
    Tweening::MovePath(object, {Vector3(1, 2, 0), Vector3(2, 0, f)}, 0.7f).SetLoops(-1, LoopType::Yoyo);
    // The delay of 0.2 s is 12 frames, well past the two that are not counted.
    Tweening::MovePath(object, {Vector3(0, 2, 1), Vector3(f, 0, 2)}, 0.4f).SetDelay(0.2f);  // built while counted
    Tweening::To(
        object, [&] { return alpha; }, [&](float value) { alpha = value; }, 0, 0.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { ++updates; });
    // Some start and end within the frames counted below.
    Tweening::Scale(object, 2, 0.2f + 0.02f * f).SetDelay(0.1f).OnComplete([&] { ++updates; });
  }
  // The flag is still off here, so what the tweens allocate on starting is left out of the count.
  h.Step(2);
  counting = true;
  h.Step(120);
  counting = false;
  EXPECT_EQ(allocations, 0);
  // Guards against an empty success: a count of zero would also come out if no tween ran. Twenty
  // value tweens with an update in each frame go far beyond 120.
  EXPECT_GT(updates, 120);
}

}  // namespace
