// A subject passes each value to the subscribers it has at that moment, and survives being changed meanwhile.
#include "modules/reactive/subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Reactive::Subject;
using Reactive::Subscription;

TEST(SubjectTest, ASubscriberDisposedWhileAValueGoesRoundIsNotCalledAgain) {
  Engine::Object owner;
  Subject<int> subject;
  std::vector<std::string> calls;
  // Declared before the first handler, which captures it by reference, and filled in only once the
  // second subscription is made.
  Subscription second;
  subject.Subscribe(owner, [&](int value) {
    calls.push_back("first " + std::to_string(value));
    // This runs for both values, so on 2 it disposes a subscription that has already ended.
    second.Dispose();
  });
  second = subject.Subscribe(owner, [&](int value) { calls.push_back("second " + std::to_string(value)); });

  subject.OnNext(1);
  subject.OnNext(2);

  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2"}));
  EXPECT_FALSE(second.IsActive());
}

TEST(SubjectTest, ASubscriberAddedWhileAValueGoesRoundHearsOnlyLaterValues) {
  Engine::Object owner;
  Subject<int> subject;
  std::vector<int> late;
  bool added = false;
  subject.Subscribe(owner, [&](int) {
    // Without this flag the value 2 would add one more subscriber.
    if (added) return;
    added = true;
    subject.Subscribe(owner, [&](int value) { late.push_back(value); });
  });

  subject.OnNext(1);
  subject.OnNext(2);

  EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(SubjectTest, AValueFedFromInsideASubscriberGoesRoundBeforeTheOuterOneGoesOn) {
  Engine::Object owner;
  Subject<int> subject;
  std::vector<std::string> calls;
  subject.Subscribe(owner, [&](int value) {
    calls.push_back("a" + std::to_string(value));
    // Only 1 is fed on, so the nesting is one level deep. The round for 2 reaches both subscribers
    // (a2, b2) before the round for 1 gets to the second one (b1).
    if (value == 1) subject.OnNext(2);
  });
  subject.Subscribe(owner, [&](int value) { calls.push_back("b" + std::to_string(value)); });

  subject.OnNext(1);

  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(SubjectTest, DisposingLetsGoOfTheSubscribersHandlers) {
  Engine::Object owner;
  Subject<int> subject;
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> watch = captured;
  Subscription subscription = subject.Subscribe(owner, [captured](int) {});
  // The handler's copy now holds the only strong reference, so the weak pointer expires exactly
  // when the handler itself is destroyed, not merely when it stops being called.
  captured.reset();
  ASSERT_FALSE(watch.expired());

  subscription.Dispose();

  EXPECT_TRUE(watch.expired());
}

TEST(SubjectTest, ASubscriberMayDestroyTheSubjectItHears) {
  Engine::Object owner;
  auto subject = std::make_unique<Subject<int>>();
  // The subject goes away in the middle of its own OnNext, which has to finish without it. The
  // second subscription must end too, although its handler did nothing.
  Subscription first = subject->Subscribe(owner, [&](int) { subject.reset(); });
  Subscription second = subject->Subscribe(owner, [](int) {});
  // Taken while the subject still exists. Subscribing through it afterwards must give an inactive
  // subscription rather than fail.
  const auto stream = subject->AsObservable();

  subject->OnNext(1);

  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  int heard = 0;
  EXPECT_FALSE(stream.Subscribe(owner, [&] { ++heard; }).IsActive());
}

}  // namespace
