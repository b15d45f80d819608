// A subscription ends with its owner, and only then: an inactive owner still hears its streams.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "modules/reactive/subject.h"
#include "modules/reactive/timers.h"
#include "tests/support/harness.h"

namespace {

class Listener : public Engine::Component {};

class OwnershipTest : public ::testing::Test {
 protected:
  Testing::Harness harness;
  // The members build on one another, so their order must stay: harness, then the object in it,
  // then the component on that object.
  Engine::SceneObject& object = harness.Object("listener");
  Listener& listener = object.AddComponent<Listener>();
};

TEST_F(OwnershipTest, DestroyingTheOwnerEndsItsSubscriptionsAndLetsGoOfTheirHandlers) {
  Reactive::Subject<int> subject;
  int heard = 0;
  int ticks = 0;
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> watch = captured;
  auto fromSubject = subject.Subscribe(listener, [&heard, captured](int) { ++heard; });
  auto fromInterval = Reactive::Interval(0.05f).Subscribe(listener, [&ticks, captured] { ++ticks; });
  // From here only the two handlers keep the integer alive, so watch expires only once both of
  // them have been destroyed, not merely silenced.
  captured.reset();
  harness.Step(10);
  subject.OnNext(1);
  ASSERT_EQ(heard, 1);
  ASSERT_GT(ticks, 0);

  harness.App().Destroy(listener);
  // One frame passes before the count is taken, so the check covers only ticks after the
  // destruction has gone through.
  harness.Step();
  const int ticksAtDestruction = ticks;
  subject.OnNext(2);
  harness.Step(10);

  EXPECT_EQ(heard, 1);
  EXPECT_EQ(ticks, ticksAtDestruction);
  EXPECT_FALSE(fromSubject.IsActive());
  EXPECT_FALSE(fromInterval.IsActive());
  EXPECT_TRUE(watch.expired());
}

TEST_F(OwnershipTest, AnInactiveOwnerKeepsItsTimers) {
  int ticks = 0;
  Reactive::Interval(0.1f).Subscribe(listener, [&] { ++ticks; });

  object.SetActive(false);
  harness.Step(30);

  // 30 frames are half a second, enough for about five ticks; asking for four leaves room for
  // frame rounding.
  EXPECT_GE(ticks, 4);
}

TEST_F(OwnershipTest, AThrowingHandlerIsLoggedWithItsOwnersPathAndTheOthersStillHear) {
  Reactive::Subject<int> subject;
  int heard = 0;
  // Throws on both values. The other listener must still count two, so the exception may not
  // escape from OnNext.
  subject.Subscribe(listener, [](int) { throw std::runtime_error("no target"); });
  subject.Subscribe(listener, [&](int) { ++heard; });

  subject.OnNext(1);
  subject.OnNext(2);

  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(harness.Logged(listener.DebugName() + ": no target"));
}

}  // namespace
