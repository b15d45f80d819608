// Each operator gives the values and the completion that its callers count on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "modules/reactive/observable.h"
#include "modules/reactive/reactive_property.h"
#include "modules/reactive/subject.h"
#include "modules/reactive/timers.h"
#include "tests/support/harness.h"

namespace {

using Reactive::Observable;

/// The values, then the completion, at once on subscription.
Observable<int> Of(std::vector<int> values) {
  // The values are kept inside the stream, so each subscription plays them again from the start,
  // which Repeat needs. The loop does not ask whether its receiver has had enough, so First and
  // TakeWhile must themselves ignore what comes after their end.
  return Observable<int>::Create([values = std::move(values)](const Reactive::Emitter<int>& out) {
    for (int value : values) out.OnNext(value);
    out.OnCompleted();
  });
}

struct Heard {
  std::vector<int> values;
  int completions = 0;
};

// For streams that finish during Subscribe only: the handlers write to a local that is gone once
// the result has been returned.
template <typename T>
Heard Listen(const Observable<T>& stream, const Engine::Object& owner) {
  Heard heard;
  stream.Subscribe(
      owner, [&](const T& value) { heard.values.push_back(value); }, [&] { ++heard.completions; });
  return heard;
}

struct Case {
  std::string name;
  std::function<Observable<int>()> stream;
  std::vector<int> values;
};

TEST(OperatorsTest, GiveTheirValuesAndCompleteOnce) {
  // First of an empty stream is expected to complete without a value, not to fail. The TakeWhile
  // input ends in a 1 that would pass the test again, which shows that the 3 closes the stream for
  // good.
  const std::vector<Case> cases = {
      {"Where",
       [] {
         return Of({1, 2, 3, 4}).Where([](int v) { return v % 2 == 0; });
       },
       {2, 4}},
      {"First",
       [] {
         return Of({5, 6, 7}).First();
       },
       {5}},
      {"First of nothing", [] { return Of({}).First(); }, {}},
      {"TakeWhile",
       [] {
         return Of({1, 2, 3, 1}).TakeWhile([](int v) { return v < 3; });
       },
       {1, 2}},
      {"Concat",
       [] {
         return Of({1, 2}).Concat(Of({3}));
       },
       {1, 2, 3}},
      {"Repeat, bounded",
       [] {
         // The source completes at once, so only the count ends the repetition: five values pass,
         // 1 2 1 2 1, and the sixth makes the predicate false.
         return Of({1, 2}).Repeat().TakeWhile([count = 0](int) mutable { return ++count <= 5; });
       },
       {1, 2, 1, 2, 1}},
      {"chained",
       [] {
         // Where leaves 3 and 5, Concat adds 9, and First keeps the 3.
         return Of({2, 3, 4, 5}).Where([](int v) { return v % 2 == 1; }).Concat(Of({9})).First();
       },
       {3}},
  };
  Engine::Object owner;
  for (const auto& item : cases) {
    const Heard heard = Listen(item.stream(), owner);
    EXPECT_EQ(heard.values, item.values) << item.name;
    EXPECT_EQ(heard.completions, 1) << item.name;
  }
}

TEST(OperatorsTest, FirstPassesNothingThatItsSubscriberFeedsBackToTheSource) {
  Engine::Object owner;
  Reactive::Subject<int> subject;
  Heard heard;
  subject.AsObservable().First().Subscribe(
      owner,
      [&](int value) {
        heard.values.push_back(value);
        // Feeds 2 back while 1 is still being delivered. First must count itself finished before
        // it hands its value on; otherwise 2 would pass, feed back 3, and so on without end.
        subject.OnNext(value + 1);
      },
      [&] { ++heard.completions; });

  subject.OnNext(1);
  subject.OnNext(5);

  EXPECT_EQ(heard.values, (std::vector<int>{1}));
  EXPECT_EQ(heard.completions, 1);
}

TEST(OperatorsTest, WaitingForAFlagIsAtOnceWhenItIsAlreadySet) {
  Engine::Object owner;
  Reactive::ReactiveProperty<bool> ready(false);
  // One stream subscribed to twice: each subscription gets its own First. The property gives its
  // current value on subscription, so early waits past false while late is served at once by true.
  const auto whenReady = ready.AsObservable().Where([](bool value) { return value; }).First();
  int early = 0;
  whenReady.Subscribe(owner, [&] { ++early; });

  ready.SetValue(true);
  int late = 0;
  whenReady.Subscribe(owner, [&] { ++late; });
  ready.SetValue(false);
  // A second change to true must add to neither count, as both subscriptions ended with their
  // first value.
  ready.SetValue(true);

  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
}

TEST(OperatorsTest, ZipPairsValuesByPositionAndCompletesWhenOneSideHasNoMore) {
  Engine::Object owner;
  Reactive::Subject<int> left;
  Reactive::Subject<std::string> right;
  std::vector<std::pair<int, std::string>> pairs;
  left.AsObservable().Zip(right.AsObservable()).Subscribe(owner, [&](const auto& pair) { pairs.push_back(pair); });
  // Two values wait on the left until the right catches up; later "c" waits on the right for 3, so
  // both sides must queue.
  left.OnNext(1);
  left.OnNext(2);
  right.OnNext("a");
  right.OnNext("b");
  right.OnNext("c");
  left.OnNext(3);
  EXPECT_EQ(pairs, (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}, {3, "c"}}));

  std::vector<std::pair<int, int>> finite;
  int completions = 0;
  // The 3 has no partner and is dropped. Both sides complete, yet the result must complete only
  // once.
  Of({1, 2, 3})
      .Zip(Of({10, 20}))
      .Subscribe(
          owner, [&](const auto& pair) { finite.push_back(pair); }, [&] { ++completions; });
  EXPECT_EQ(finite, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
  EXPECT_EQ(completions, 1);
}

TEST(OperatorsTest, ConcatAndRepeatStartTheNextTimerWhenThePreviousOneHasFired) {
  Testing::Harness harness;
  Engine::Object owner;
  std::vector<double> fired;
  auto note = [&] { fired.push_back(harness.App().GetTime().TimeAsDouble()); };
  // The second timer starts when the first fires, not on subscription, so the firings fall near
  // 0.5 and 0.75 seconds. Each check allows one frame of lateness.
  Reactive::Timer(0.5f).Concat(Reactive::Timer(0.25f)).Subscribe(owner, note);
  harness.Step(60);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_NEAR(fired[0], 0.5, 1.0 / 60 + 1e-9);
  EXPECT_NEAR(fired[1] - fired[0], 0.25, 1.0 / 60 + 1e-9);

  fired.clear();
  auto repeated = Reactive::Timer(0.1f).Repeat().Subscribe(owner, note);
  // 33 frames are 0.55 seconds: five firings fit, and the sixth, due at 0.6, does not. The 30
  // frames after Dispose would bring more if the repetition went on.
  harness.Step(33);
  repeated.Dispose();
  harness.Step(30);
  EXPECT_EQ(fired.size(), 5u);
}

}  // namespace
