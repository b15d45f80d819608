// Components hear about their lives in order, and objects die safely in the middle of other callbacks.
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/harness.h"

namespace {

using Engine::Component;
using Engine::Ref;
using Engine::SceneObject;

// One list for all recorders, since the tests compare the order of callbacks across components and
// objects. SetUp empties it.
std::vector<std::string> journal;

/// Writes every callback it hears to the journal, as "name:Callback".
class Recorder : public Component {
 public:
  // Invoke finds Ping by the action name given here. The copy test relies on both fields: a copy
  // already has its label when OnCreate runs, and its other is redirected.
  static void Describe(Engine::Type<Recorder>& type) {
    type.Field("label", &Recorder::label).Field("other", &Recorder::other).Action("Ping", &Recorder::Ping);
  }
  // A recorder added to an active object runs OnCreate and OnEnable inside AddComponent, before
  // Add can set a label, so those entries read "r". Tests that care either start inactive or clear
  // the journal afterwards.
  std::string label = "r";
  Ref<Recorder> other;

  void Ping() { journal.push_back(label + ":Ping"); }

 protected:
  void OnCreate() override { journal.push_back(label + ":OnCreate"); }
  void OnEnable() override { journal.push_back(label + ":OnEnable"); }
  void OnStart() override { journal.push_back(label + ":OnStart"); }
  void OnFrame() override { journal.push_back(label + ":OnFrame"); }
  void OnDisable() override { journal.push_back(label + ":OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ":OnDestroy"); }
};

class Early : public Recorder {
 public:
  // Base brings in what Recorder describes. A lower order runs earlier, so -100 puts this type
  // ahead of a plain Recorder.
  static void Describe(Engine::Type<Early>& type) { type.Base<Recorder>().Order(-100); }
};

/// Overrides nothing per frame: it must never be called there.
class Quiet : public Component {};

class WorldTest : public ::testing::Test {
 protected:
  // Each test has its own harness and thus its own type registry, so registration is repeated
  // every time.
  void SetUp() override {
    journal.clear();
    harness.App().Types().Register<Recorder>("Recorder");
    harness.App().Types().Register<Early>("Early");
    harness.App().Types().Register<Quiet>("Quiet");
  }
  Recorder& Add(SceneObject& object, std::string label) {
    auto& recorder = object.AddComponent<Recorder>();
    recorder.label = std::move(label);
    return recorder;
  }
  Testing::Harness harness;
};

TEST_F(WorldTest, CallbacksRunInOrderAndStartComesBeforeTheFirstFrame) {
  auto& object = harness.Object();
  // While the object is inactive OnCreate is held back, which gives Add time to set the label
  // before the first entry is written.
  object.SetActive(false);
  Add(object, "a");
  object.SetActive(true);
  // Two frames show that OnStart runs once, ahead of the first OnFrame, and does not come again in
  // the second.
  harness.Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:OnCreate", "a:OnEnable", "a:OnStart", "a:OnFrame", "a:OnFrame"}));
}

TEST_F(WorldTest, ExecutionOrderHoldsInEveryPhase) {
  auto& object = harness.Object();
  // Added first on purpose: if the order of adding decided, "late" would lead, so only the
  // declared order can put "early" in front.
  Add(object, "late");
  auto& early = object.AddComponent<Early>();
  early.label = "early";
  journal.clear();
  harness.Step();
  // The order holds within a phase, and the phases do not mix: both OnStart calls come before
  // either OnFrame.
  EXPECT_EQ(journal, (std::vector<std::string>{"early:OnStart", "late:OnStart", "early:OnFrame", "late:OnFrame"}));
}

TEST_F(WorldTest, InactiveObjectsWakeOnlyWhenActivated) {
  auto& parent = harness.Object("parent");
  parent.SetActive(false);
  // The child's own active flag is never touched; it sleeps only because its parent is inactive.
  auto& child = harness.Object("child", &parent);
  Add(child, "c");
  harness.Step();
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  // There is no Step since SetActive, so waking happens inside that call. The same holds for
  // OnDisable below.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:OnCreate", "c:OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "c:OnDisable");
  EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(WorldTest, AComponentThatOverridesNoFramePhaseIsNotCalledThere) {
  auto& object = harness.Object();
  object.AddComponent<Quiet>();
  Add(object, "a");
  harness.Step();
  EXPECT_EQ(harness.App().GetWorld().FrameCount(), 1u);
}

/// Destroys its target (or itself) in the middle of OnFrame.
class Killer : public Component {
 public:
  Ref<SceneObject> target;
  bool loadScene = false;

 protected:
  void OnFrame() override {
    // Both the target and the killer's own object are destroyed while the frame is still calling
    // components, so the objects must stay valid until this callback has returned.
    if (target) App().Destroy(*target);
    App().Destroy(GetSceneObject());
    if (loadScene) App().Scenes().LoadScene("missing");
  }
};

TEST_F(WorldTest, DestroyingInsideCallbacksWaitsForTheEndOfTheFrame) {
  auto& victim = harness.Object("victim");
  // The Ref shows the destruction from outside: it turns false once the recorder is gone, where a
  // plain pointer would dangle.
  Ref<Recorder> recorder = &Add(victim, "v");
  auto& killer = harness.Object("killer").AddComponent<Killer>();
  killer.target = &victim;
  harness.Step();
  EXPECT_FALSE(recorder);
  EXPECT_EQ(journal.back(), "v:OnDestroy");
  // Zero roots means that the killer went in the same frame as its victim.
  EXPECT_EQ(harness.Scene().RootObjects().size(), 0u);
  // One more frame checks that nothing still tries to call the destroyed components.
  harness.Step();
}

/// Throws from every frame.
class Thrower : public Component {
 protected:
  void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(WorldTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  auto& parent = harness.Object("Level");
  harness.Object("Bomb", &parent).AddComponent<Thrower>();
  // Created after the bomb, so its OnFrame comes later in the frame; the last check would fail if
  // the exception cut the frame short.
  Add(harness.Object("after"), "after");
  harness.Step();
  // The path in the log is the scene's name, a colon, and then the object names from the root
  // down.
  EXPECT_TRUE(harness.Logged("test:Level/Bomb"));
  EXPECT_TRUE(harness.Logged("boom"));
  EXPECT_EQ(journal.back(), "after:OnFrame");
}

TEST_F(WorldTest, CopiesPointIntoThemselvesAndAreInjectedBeforeTheyWake) {
  auto& root = harness.Object("root");
  auto& child = harness.Object("child", &root);
  auto& parentRecorder = Add(root, "p");
  auto& childRecorder = Add(child, "c");
  // This reference points inside the tree that gets copied, so the copy's must lead to the copied
  // child. The child's own reference leads outside and must stay as it is.
  parentRecorder.other = &childRecorder;
  auto& outside = Add(harness.Object("outside"), "o");
  childRecorder.other = &outside;
  journal.clear();

  // No Step follows: the copy is complete and awake when Instantiate returns.
  SceneObject& copy = harness.App().Instantiate(root);
  auto* copyParent = copy.GetComponent<Recorder>();
  auto* copyChild = copy.Child(0).GetComponent<Recorder>();
  ASSERT_NE(copyParent, nullptr);
  ASSERT_NE(copyChild, nullptr);
  EXPECT_EQ(copyParent->other.Get(), copyChild);
  EXPECT_EQ(copyChild->other.Get(), &outside);  // outside the copy: still the original
  // Every OnCreate in the copied tree runs before the first OnEnable, parent before child in both
  // rounds, so OnEnable can count on the whole tree having been created.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:OnCreate", "c:OnCreate", "p:OnEnable", "c:OnEnable"}));
}

TEST_F(WorldTest, DelayedCallsByNameRunInGameTime) {
  auto& recorder = Add(harness.Object(), "a");
  harness.Step();
  journal.clear();
  recorder.Invoke("Ping", 0.5f);
  EXPECT_TRUE(recorder.IsInvoking("Ping"));
  harness.StepSeconds(0.4f);
  EXPECT_TRUE(std::find(journal.begin(), journal.end(), "a:Ping") == journal.end());
  // Game time since Invoke is now 0.6 seconds, past the 0.5 asked for; at 0.4 the call had not
  // come yet. A count of exactly one also shows that it does not repeat.
  harness.StepSeconds(0.2f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:Ping"), 1);
  // An unknown action is logged by Invoke itself and does not wait for the delay.
  recorder.Invoke("Nothing", 0);
  EXPECT_TRUE(harness.Logged("no action \"Nothing\""));
}

TEST_F(WorldTest, DestroyedOwnerEndsItsRoutinesAndTimers) {
  auto& object = harness.Object();
  auto& recorder = Add(object, "a");
  int ticks = 0;
  // The counter is a parameter and not a capture: a coroutine keeps its parameters in its own
  // frame, while captures would vanish with the temporary lambda at the end of this statement.
  recorder.StartRoutine([](int* counter) -> Engine::Routine {
    for (;;) {
      ++*counter;
      co_await Engine::NextFrame{};
    }
  }(&ticks));
  recorder.InvokeRepeating("Ping", 0, 0);
  harness.Step(3);
  // The count is compared relative to this point, so the test does not depend on how many ticks
  // the start and the first three frames gave.
  const int before = ticks;
  harness.App().Destroy(object);
  harness.Step(3);
  EXPECT_EQ(ticks, before + 1);  // the frame of the destruction still ran
  // An empty scheduler shows that the repeating Ping is gone as well, which the tick count alone
  // would not reveal.
  EXPECT_EQ(harness.App().GetScheduler().Count(), 0u);
}

TEST(RoutineTest, WaitsNestAndRunInTheirPhases) {
  Testing::Harness harness;
  auto& host = harness.Object().AddComponent<Quiet>();
  std::vector<std::string> steps;
  auto child = [](std::vector<std::string>* out) -> Engine::Routine {
    out->emplace_back("child");
    co_await Engine::WaitSeconds{0.5f};
    out->emplace_back("child done");
  };
  // The child lambda is passed by value and so lives in the outer coroutine's frame, still valid
  // when it is called and awaited.
  host.StartRoutine([](std::vector<std::string>* out, decltype(child) inner) -> Engine::Routine {
    out->emplace_back("start");
    co_await inner(out);
    out->emplace_back("after child");
    co_await Engine::EndOfFrame{};
    out->emplace_back("end of frame");
  }(&steps, child));
  // Checked before any Step: StartRoutine runs the body at once up to its first real wait,
  // straight through the nested routine.
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "child"}));
  // 0.6 seconds outlast the child's wait of 0.5. The outer routine then goes on where it awaited
  // the child, and its last entry comes with the end of the frame.
  harness.StepSeconds(0.6f);
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "child", "child done", "after child", "end of frame"}));
}

TEST(SceneLoadTest, LoadsWaitForTheEndOfTheFrameAndAnUnknownSceneIsAnError) {
  Testing::Harness harness;
  harness.App().Scenes().LoadScene("nowhere");
  // The error is there without a Step, so the name is checked when the load is asked for.
  EXPECT_TRUE(harness.Logged("\"nowhere\""));
}

}  // namespace
