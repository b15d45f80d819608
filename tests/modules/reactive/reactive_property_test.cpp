// A reactive property tells its current value on subscription and then only real changes.
#include "modules/reactive/reactive_property.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "tests/support/harness.h"

namespace {

using Reactive::ReactiveProperty;
using Reactive::ReadOnlyReactiveProperty;

TEST(ReactivePropertyTest, TellsItsCurrentValueAtOnceAndThenOnlyChanges) {
  Engine::Object owner;
  ReactiveProperty<int> property(3);
  std::vector<int> early;
  property.Subscribe(owner, [&](int value) { early.push_back(value); });

  // Setting 3 over 3 and 4 over 4 calls no one. Going back from 4 to 3 does, because a new value
  // is compared with the current one only and not with those before it.
  property.SetValue(3);
  property.SetValue(4);
  property.SetValue(4);
  property.SetValue(3);
  property.SetValue(7);
  std::vector<int> late;
  // This subscriber comes after all the changes, so it hears 7 and none of the history.
  property.Subscribe(owner, [&](int value) { late.push_back(value); });

  EXPECT_EQ(early, (std::vector<int>{3, 4, 3, 7}));
  EXPECT_EQ(late, (std::vector<int>{7}));
}

TEST(ReactivePropertyTest, AChangeFromInsideASubscriberLeavesEveryoneWithTheFinalValue) {
  Engine::Object owner;
  ReactiveProperty<int> property(0);
  std::vector<int> clamping;
  std::vector<int> watching;
  property.Subscribe(owner, [&](int value) {
    clamping.push_back(value);
    // The set happens while 15 is still going round. The first subscriber hears 15 and then 10,
    // while the second goes from 0 straight to 10 and is not told a value that is already out of
    // date.
    if (value > 10) property.SetValue(10);
  });
  property.Subscribe(owner, [&](int value) { watching.push_back(value); });

  property.SetValue(15);

  EXPECT_EQ(property.Value(), 10);
  EXPECT_EQ(clamping, (std::vector<int>{0, 15, 10}));
  EXPECT_EQ(watching, (std::vector<int>{0, 10}));
}

TEST(ReactivePropertyTest, TheReadOnlyViewReadsAndHearsThePropertyAndMayOutliveIt) {
  Engine::Object owner;
  // The optional lets the test destroy the property by hand while the view made from it lives on.
  std::optional<ReactiveProperty<bool>> property(std::in_place, false);
  ReadOnlyReactiveProperty<bool> view = *property;
  std::vector<bool> seen;
  view.Subscribe(owner, [&](bool value) { seen.push_back(value); });

  property->SetValue(true);
  property.reset();

  // The view still reads the last value set, although the property it came from is gone.
  EXPECT_TRUE(view.Value());
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

/// Holds a property that content and copies may set.
class Sender : public Engine::Component {
 public:
  static void Describe(Engine::Type<Sender>& type) { type.Field("sending", &Sender::sending); }
  ReactiveProperty<bool> sending;
};

TEST(ReactivePropertyTest, ACopiedComponentGetsTheValueButNotTheSubscribers) {
  Testing::Harness harness;
  harness.App().Types().Register<Sender>("Sender");
  Engine::SceneObject& original = harness.Object("original");
  Sender& sender = original.AddComponent<Sender>();
  int heard = 0;
  sender.sending.Subscribe(sender, [&](bool) { ++heard; });
  sender.sending.SetValue(true);

  Sender& copy = *harness.App().Instantiate(original).GetComponent<Sender>();
  copy.sending.SetValue(false);

  // The subscriber hears false on subscribing and true after the set, which makes two calls. A
  // third would mean that the change to the copy had reached it.
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(sender.sending.Value());
  EXPECT_FALSE(copy.sending.Value());
}

}  // namespace
