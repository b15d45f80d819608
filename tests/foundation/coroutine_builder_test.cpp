// Chains of timed steps run on a host component, on the simulated clock of 1/60 s a frame: what each tick passes
// to the actions, when steps complete, cancel, follow, loop and repeat, and that a chain ends with its host.
#include "foundation/utils/coroutine_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "foundation/register_types.h"
#include "tests/support/harness.h"

namespace {

using namespace Vexmoor::Utils;

// Builds chains of timed steps on a host object, starts them with Run and advances the harness
// frame by frame to see which actions fire and with what progress. Recorded steps write to two
// vectors of the fixture: ticks takes the ongoing values, events the before, complete and cancel
// calls in order. Run only starts a chain; its actions come in later frames, so the tests step the
// harness before they look at results. The returned handle reports progress and completion and can
// stop the chain.
constexpr float frame = 1.0f / 60.0f;

class CoroutineBuilderTest : public testing::Test {
 protected:
  CoroutineBuilderTest() {
    RegisterFoundationTypes(harness.App().Types());
    // Passes the first frame, which has no time behind it, so that the first tick of a duration is
    // worth a full 1/60 s.
    harness.Step();
  }

  /// Adds "name:value" lines for a step's ongoing, complete and cancel actions, and "name:before".
  CoroutineBuilder& Record(CoroutineBuilder& step, const std::string& name) {
    // Each action holds the fixture's pointer and its own copy of the name. Every recorded step
    // shares ticks without a name, so values of chains that run side by side mix in the order they
    // run.
    return step.AddOnBefore({[this, name] { events.push_back(name + ":before"); }})
        .AddOngoing({[this, name](float x) { ticks.push_back(x); }})
        .AddOnComplete({[this, name](float x) { events.push_back(name + ":complete " + std::to_string(x)); }})
        .AddOnCancel({[this, name](float x) { events.push_back(name + ":cancel " + std::to_string(x)); }});
  }

  Testing::Harness harness;
  // Taken from harness, which must stay declared above it because members are initialised in
  // declaration order.
  Engine::SceneObject& object = harness.Object("host");
  std::vector<std::string> events;
  std::vector<float> ticks;
};

TEST_F(CoroutineBuilderTest, ADurationTicksFromTheNextFrameAndCompletesWithOne) {
  auto step = CoroutineBuilder::Duration(object, 1);
  Record(step, "a");
  auto handle = step.Run();
  EXPECT_TRUE(ticks.empty()) << "the first tick waits for the next frame";
  harness.Step();
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_NEAR(ticks[0], frame, 1e-5f);
  EXPECT_NEAR(handle->Progress(), frame, 1e-5f);
  EXPECT_EQ(events, std::vector<std::string>{"a:before"});
  EXPECT_FALSE(handle->Completed());

  // With the first tick this makes 60 frames of 1/60 s, exactly the one second of the step.
  harness.Step(59);
  ASSERT_EQ(ticks.size(), 60u);
  EXPECT_EQ(ticks.back(), 1) << "the ongoing actions see the final value";
  EXPECT_EQ(events.back(), "a:complete 1.000000");
  EXPECT_TRUE(handle->Completed());
  harness.Step(3);
  EXPECT_EQ(ticks.size(), 60u);
  EXPECT_EQ(object.GetComponents<CoroutineBuilder::HostBhaviour>().size(), 1u) << "one host, added to the object";
  harness.ExpectNoErrors();
}

TEST_F(CoroutineBuilderTest, AStillClockHoldsADurationButNotOneOfNoLength) {
  harness.App().GetTime().SetTimeScale(0);
  auto held = CoroutineBuilder::Duration(object, 1);
  Record(held, "held");
  auto instant = CoroutineBuilder::Duration(object, 0);
  Record(instant, "instant");
  auto heldHandle = held.Run();
  auto instantHandle = instant.Run();
  harness.Step(4);
  EXPECT_FALSE(heldHandle->Completed());
  EXPECT_TRUE(instantHandle->Completed());
  // In the first frame the held step gives 0 and the instant one gives 1 and ends; the next three
  // frames bring only the held step's 0.
  EXPECT_EQ(ticks, (std::vector<float>{0, 1, 0, 0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"held:before", "instant:before", "instant:complete 1.000000"}));

  harness.App().GetTime().SetTimeScale(1);
  // Sixty frames make up the second; one more leaves room for rounding in the summed time.
  harness.Step(61);
  EXPECT_TRUE(heldHandle->Completed()) << "time runs again";
}

TEST_F(CoroutineBuilderTest, ANegativeDurationStaysAtZeroUntilAConditionEndsIt) {
  int calls = 0;
  auto step = CoroutineBuilder::Duration(object, -1);
  // The condition is asked once a tick and returns true on its fifth call, so five zeros are
  // recorded although ten frames run.
  Record(step, "a").AddCompleteConditions({[&](float) { return ++calls == 5; }});
  auto handle = step.Run();
  harness.Step(10);
  EXPECT_EQ(ticks, (std::vector<float>(5, 0.0f)));
  EXPECT_TRUE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, FramesTickOncePerFrameFromZero) {
  struct Case {
    int frames;
    std::vector<float> ticks;
  };
  // Progress is the number of earlier ticks divided by the frame count, so three frames give 0,
  // 1/3 and 2/3 and do not reach 1. A count of zero still ticks once, with 1.
  const Case cases[] = {{3, {0, 1.0f / 3, 2.0f / 3}}, {1, {0}}, {0, {1}}};
  for (const Case& c : cases) {
    ticks.clear();
    auto step = CoroutineBuilder::Frames(object, c.frames);
    Record(step, "f");
    auto handle = step.Run();
    // Stops one frame short of the last expected tick. With a single expected tick this is zero
    // frames, so the handle is checked before the step has run at all.
    harness.Step(static_cast<int>(c.ticks.size()) - 1);
    EXPECT_FALSE(handle->Completed()) << c.frames;
    harness.Step(1);
    EXPECT_TRUE(handle->Completed()) << c.frames;
    harness.Step(2);
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.frames;
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_FLOAT_EQ(ticks[i], c.ticks[i]) << c.frames << " tick " << i;
  }
}

TEST_F(CoroutineBuilderTest, ListsTakeAnyRangeInOrderAndSkipEmptyEntries) {
  const std::vector<CoroutineBuilder::ProgressAction> ongoing{
      [this](float) { events.emplace_back("first"); }, {}, [this](float) { events.emplace_back("second"); }};
  // An empty std::function throws when called, so the empty entry here and the one in the list
  // above must be passed over. The second condition ends the endless step on its first tick, which
  // is why each action runs once in three frames.
  const std::array<CoroutineBuilder::Condition, 2> conditions{CoroutineBuilder::Condition{},
                                                              [](float) { return true; }};
  auto step = CoroutineBuilder::Infinite(object);
  step.AddOngoing(ongoing).AddCompleteConditions(conditions);
  auto handle = step.Run();
  harness.Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(handle->Completed());
  harness.ExpectNoErrors();
}

TEST_F(CoroutineBuilderTest, ACancelOnTheFirstTickRunsOnlyTheCancelActions) {
  auto step = CoroutineBuilder::Duration(object, 1);
  Record(step, "a").AddCancelConditions({[](float) { return true; }});
  step.ContinueWithDuration(1).AddOnBefore({[this] { events.emplace_back("next"); }});
  auto handle = step.Run();
  // Seventy frames outlast the one-second first step, so the follower would have started by now if
  // the cancel had let the chain go on.
  harness.Step(70);
  EXPECT_TRUE(ticks.empty());
  ASSERT_EQ(events.size(), 1u);
  // rfind with position 0 tests only the start of the text, which leaves the progress value open.
  EXPECT_EQ(events[0].rfind("a:cancel", 0), 0u) << events[0];
  EXPECT_FALSE(handle->Completed()) << "a cancel never completes the chain, which goes no further";
}

TEST_F(CoroutineBuilderTest, AConditionMeetingTheTimeLimitCompletesOnce) {
  auto step = CoroutineBuilder::Frames(object, 2);
  // Two frames tick with 0 and 0.5. The condition holds at 0.5, which is also the last tick, so
  // both reasons to complete meet there and must give one completion.
  Record(step, "a").AddCompleteConditions({[](float x) { return x >= 0.5f; }});
  step.Run();
  harness.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"a:before", "a:complete 0.500000"}));
}

TEST_F(CoroutineBuilderTest, AFollowerTakesTheTimeSourceAsItWasWhenItWasAppended) {
  // Game time stands still; the custom clock moves a quarter of a second each frame.
  harness.App().GetTime().SetTimeScale(0);
  // Not set back between the cases: the second starts with the clock at 1.25 and still expects
  // 0.25 as its first tick, so progress counts from an earlier reading of the source and not from
  // its zero.
  float clock = 0;
  auto source = [&] { return clock; };
  struct Case {
    bool sourceFirst;
    std::vector<float> firstTicks;
  };
  for (const Case& c : {Case{false, {0, 0, 0, 0, 0}}, Case{true, {0.25f, 0.5f, 0.75f, 1}}}) {
    ticks.clear();
    std::vector<float> second;
    auto first = CoroutineBuilder::Duration(object, 1);
    Record(first, "first");
    // Set before the follower is appended, the source drives both steps: the first ends after four
    // quarters and the fifth frame ticks the second. Set on the follower afterwards, it leaves the
    // first step on game time, which stands at 0.
    if (c.sourceFirst) first.SetTimeSource(source);
    auto next = first.ContinueWithDuration(2);
    if (!c.sourceFirst) next.SetTimeSource(source);
    next.AddOngoing({[&](float x) { second.push_back(x); }});
    auto handle = first.Run();
    for (int i = 0; i < 5; ++i) {
      clock += 0.25f;
      harness.Step();
    }
    EXPECT_EQ(ticks, c.firstTicks) << c.sourceFirst;
    EXPECT_EQ(second.empty(), !c.sourceFirst) << "the first step ends only on the custom clock";
    // Without this the chain would run on into the next case, adding to the shared ticks and
    // writing to second after it has gone out of scope.
    handle->Stop();
  }
}

TEST_F(CoroutineBuilderTest, RealTimeRunsWhileTheGameIsPaused) {
  harness.App().GetTime().SetTimeScale(0);
  auto step = CoroutineBuilder::Duration(object, 0.5f);
  step.SetRealTime();
  auto handle = step.Run();
  harness.Step(31);
  EXPECT_TRUE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, TheModifierShapesWhatActionsSeeButNotTheHandleNorTheNextStep) {
  std::vector<float> seen;
  std::vector<float> nextSeen;
  auto step = CoroutineBuilder::Frames(object, 2);
  // The condition sees 10 + x, so the first tick hands it 10. The second tick already ends the
  // step by its frame count and the condition is not asked, which leaves one entry in seen.
  step.SetLerpModifier([](float x) { return 10 + x; }).AddCompleteConditions({[&](float m) {
    seen.push_back(m);
    return false;
  }});
  step.ContinueWithFrames(2).AddOngoing({[&](float x) { nextSeen.push_back(x); }});
  auto handle = step.Run();
  harness.Step(2);
  EXPECT_EQ(seen, (std::vector<float>{10}));
  EXPECT_FLOAT_EQ(handle->Progress(), 0.5f);
  harness.Step(3);
  // Plain 0 and 0.5 show that the follower did not take over the modifier.
  EXPECT_EQ(nextSeen, (std::vector<float>{0, 0.5f}));
}

TEST_F(CoroutineBuilderTest, RepeatThisRunsTheStepTimesPlusOneAndCompletesAfterTheFirstPass) {
  int passes = 0;
  std::vector<int> passesWhenCompleted;
  auto step = CoroutineBuilder::Frames(object, 1);
  step.AddOnComplete({[&](float) { ++passes; }});
  // RepeatThis(2) adds two passes to the first, three in all, yet the handle reports completion
  // after pass one while the repeats are still to come.
  auto handle = step.RepeatThis(2).Run();
  for (int i = 0; i < 20; ++i) {
    harness.Step();
    if (handle->Completed()) passesWhenCompleted.push_back(passes);
  }
  EXPECT_EQ(passes, 3);
  ASSERT_FALSE(passesWhenCompleted.empty());
  EXPECT_EQ(passesWhenCompleted.front(), 1);
  EXPECT_EQ(harness.App().GetScheduler().Count(), 0u) << "the chain has ended";
}

TEST_F(CoroutineBuilderTest, RepeatWholeRunsTheChainAgainFromItsFirstStep) {
  auto first = CoroutineBuilder::Frames(object, 1);
  first.AddOnBefore({[this] { events.emplace_back("a"); }});
  // RepeatWhole is called on the second step but goes back to the first, hence a, b, a, b and not
  // a, b, b.
  first.ContinueWithFrames(1).AddOnBefore({[this] { events.emplace_back("b"); }}).RepeatWhole(1);
  first.Run();
  harness.Step(20);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(CoroutineBuilderTest, ALoopAddsTwoFramesBetweenPassesAndStopEndsItAtOnce) {
  std::vector<std::int64_t> firstTicks;
  auto step = CoroutineBuilder::Frames(object, 1);
  step.AddOnBefore({[&] { firstTicks.push_back(harness.App().GetTime().FrameCount()); }});
  auto handle = step.LoopThis().Run();
  harness.Step(7);
  // With two frames from one pass to the next, the passes start in frames 1, 3, 5 and 7.
  ASSERT_EQ(firstTicks.size(), 4u);
  for (std::size_t i = 1; i < firstTicks.size(); ++i) {
    EXPECT_EQ(firstTicks[i] - firstTicks[i - 1], 2) << "the completion, the loop step's tick, the next first tick";
  }
  EXPECT_TRUE(handle->Completed()) << "the appended step completed once";
  handle->Stop();
  const std::size_t before = firstTicks.size();
  harness.Step(10);
  EXPECT_EQ(firstTicks.size(), before);
}

TEST_F(CoroutineBuilderTest, AStopFromInsideAnActionEndsTheTickThere) {
  // Declared before the actions because one captures it by reference. Run assigns it, and the
  // first tick comes a frame later, so it is set by the time the action calls Stop.
  std::shared_ptr<ICoroutineHandle> handle;
  auto step = CoroutineBuilder::Frames(object, 1);
  Record(step, "a");
  step.AddOngoing({[&](float) { handle->Stop(); }, [this](float) { events.emplace_back("after the stop"); }});
  step.ContinueWithFrames(1).AddOnBefore({[this] { events.emplace_back("next"); }});
  handle = step.Run();
  harness.Step(5);
  // The stop takes effect between two actions of the same tick: the second ongoing action, the
  // completion and the follower are all skipped.
  EXPECT_EQ(events, std::vector<std::string>{"a:before"});
  EXPECT_FALSE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, ALoopingChainIsFreedWhenStoppedOrWhenItsHostDies) {
  for (bool destroyHost : {false, true}) {
    Engine::SceneObject& host = harness.Object("looping host");
    auto token = std::make_shared<int>(0);
    // Shows when the chain's actions are destroyed: the ongoing action holds a copy of token, so
    // watch expires once the last copy of that action is gone.
    std::weak_ptr<int> watch = token;
    std::shared_ptr<ICoroutineHandle> handle;
    {
      auto step = CoroutineBuilder::Duration(host, 0.1f);
      step.AddOngoing({[token](float) { ++*token; }});
      handle = step.ContinueWithFrames(2).LoopWhole().Run();
    }
    // From here on only the chain can keep the int alive, as the builder went out of scope above.
    // The handle is still held when watch is checked below, so it must not own the actions.
    token.reset();
    harness.Step(30);
    ASSERT_FALSE(watch.expired()) << "the running chain keeps itself";
    if (destroyHost) {
      harness.App().Destroy(host);
    } else {
      handle->Stop();
    }
    harness.Step(2);  // the host goes at the end of the first frame
    EXPECT_TRUE(watch.expired()) << (destroyHost ? "host destroyed" : "stopped");
    handle->Stop();  // after the end: nothing happens
  }
  harness.ExpectNoErrors();
}

TEST_F(CoroutineBuilderTest, RunOnTheLastStepStartsTheChainFromItsFirst) {
  auto first = CoroutineBuilder::Frames(object, 1);
  first.AddOnBefore({[this] { events.emplace_back("first"); }});
  auto last = first.ContinueWithFrames(1);
  last.AddOnBefore({[this] { events.emplace_back("last"); }});
  // Every step of a chain leads back to the same start, so the caller need not keep the first one
  // in order to run it.
  auto handle = last.Run();
  harness.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, TheGlobalHostIsHiddenSurvivesLoadsAndIsMadeAgainOnceDestroyed) {
  // No object is given here, so the builder makes its own host in the persistent scene.
  auto first = CoroutineBuilder::Global::Duration(1).Run();
  Engine::Scene& persistent = harness.App().PersistentScene();
  Engine::SceneObject* host = persistent.Find("CoroutineHost");
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->HiddenInHierarchy());
  EXPECT_EQ(host->GetTransform().Position(), Engine::Vector3(500, 500, 500));
  EXPECT_NE(host->GetComponent<CoroutineBuilder::HostBhaviour>(), nullptr);

  harness.App().Destroy(*host);
  // Destruction completes at the end of a frame; the next global chain must find the host gone and
  // create another.
  harness.Step();
  auto second = CoroutineBuilder::Global::Duration(1).Run();
  harness.StepSeconds(1.1f);
  EXPECT_FALSE(first->Completed()) << "ended with its host";
  EXPECT_TRUE(second->Completed());
  EXPECT_NE(persistent.Find("CoroutineHost"), nullptr);
}

}  // namespace
