/*
 * Builds chains of timed steps and runs them as routines that tick once a frame. First makes a
 * chain with one step, and Append adds a step and puts an action that starts it into the previous
 * step's onComplete list, so completion is what carries control along the chain. Run walks back to
 * the first step and calls StartStep, which starts a StepRoutine on the step's host. Loops and
 * repeats are extra steps of zero frames whose completion starts an earlier step again. The steps
 * of a chain share one handle, which shows the progress and stops the step started last.
 */
#include "foundation/utils/coroutine_builder.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/scene_object_extensions.h"

namespace Vexmoor::Utils {

// The routines write this state and the caller reads it. It holds no pointer to the chain, so
// keeping a handle does not keep the steps alive.
class CoroutineBuilder::Handle final : public ICoroutineHandle {
 public:
  bool Completed() const override { return completed; }
  float Progress() const override { return progress; }
  void Stop() override {
    if (StopHandle) StopHandle();
  }

  bool completed = false;
  float progress = 0;
  /// Ends the routine of the step started last; replaced at each start.
  std::function<void()> StopHandle;
};

struct CoroutineBuilder::Step {
  // A raw pointer, because the chain owns the step and a shared one would form a cycle.
  Chain* chain = nullptr;
  Engine::Ref<Engine::Component> host;
  TimeType timeType = TimeType::Duration;
  float duration = 0;  // seconds
  int frameCount = 0;
  TimeSource timeSource;
  // May be empty until StartStep puts the identity in its place.
  LerpModifier lerpModifier;
  std::vector<Action> onBefore;
  std::vector<ProgressAction> ongoing;
  std::vector<ProgressAction> onComplete;
  std::vector<ProgressAction> onCancel;
  std::vector<Condition> endConditions;
  std::vector<Condition> cancelConditions;
  // The previous step, null for the first one; FirstOf follows these links back.
  Step* runBeforeThis = nullptr;
  bool isFinal = true;
  bool started = false;
};

/// Every step of one chain and their shared handle.
struct CoroutineBuilder::Chain : std::enable_shared_from_this<Chain> {
  // Held by pointer so that a step keeps its address while the vector grows: builders, links and
  // starting actions keep raw Step pointers.
  std::vector<std::unique_ptr<Step>> steps;
  std::shared_ptr<Handle> handle = std::make_shared<Handle>();
};

namespace {

using Step = CoroutineBuilder::Step;
using Chain = CoroutineBuilder::Chain;

float GameTime() { return Engine::Time::Current().GetTime(); }
float RealTime() { return Engine::Time::Current().RealtimeSinceStartup(); }

// The progress before the lerp modifier. A duration of 2 with 0.5 seconds gone gives 0.25, and an
// overshoot is clamped to 1. Four frames give 0, 0.25, 0.5 and 0.75, so a counted step of one or
// more frames ends below 1.
float RawProgress(const Step& step, float start, int tick) {
  switch (step.timeType) {
    case CoroutineBuilder::TimeType::Duration:
      // A step of no length is over at once, even while its clock stands still.
      if (step.duration == 0) return 1;
      return std::clamp((step.timeSource() - start) / step.duration, 0.0f, 1.0f);
    case CoroutineBuilder::TimeType::Infinite: return step.timeSource() - start;
    case CoroutineBuilder::TimeType::Frames:
      // A step of no frames has one tick, at its end.
      return step.frameCount == 0 ? 1.0f : static_cast<float>(tick) / static_cast<float>(step.frameCount);
  }
  return 0;
}

// Judges the raw progress, so a lerp modifier cannot change how long a step lasts. With four
// frames the tick of index 3 is the last, since 3 + 1 >= 4.
bool CompletesByTime(const Step& step, float raw, int tick) {
  switch (step.timeType) {
    case CoroutineBuilder::TimeType::Duration: return raw >= 1;
    case CoroutineBuilder::TimeType::Infinite: return false;
    case CoroutineBuilder::TimeType::Frames: return tick + 1 >= step.frameCount;
  }
  return false;
}

// The lists are copied before each run through them: an action may add to the list it belongs to. A stop from
// inside an action ends the run at once: false then.
template <typename F, typename... A>
bool RunAll(const std::vector<F>& list, const bool& stopped, A... arguments) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): an action may grow list, moving its items.
  const std::vector<F> copy = list;
  for (const F& function : copy) {
    function(arguments...);
    // The flag is read again after each call, because the function just run may have stopped the
    // step.
    if (stopped) return false;
  }
  return true;
}

// An empty list gives false, so an open-ended step without conditions runs until it is stopped or
// its host ends. The first condition that holds ends the search, and later ones are not called in
// that tick.
template <typename F>
bool AnyHolds(const std::vector<F>& list, float progress) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a condition may grow list, moving its items.
  const std::vector<F> copy = list;
  return std::any_of(copy.begin(), copy.end(), [&](const F& condition) { return condition(progress); });
}

void StartStep(Step& step);

/// The routine of one start of a step. chain keeps every step alive while it runs; stopped is set by the handle's
/// Stop.
Engine::Routine StepRoutine(std::shared_ptr<Chain> chain, Step* step, float start, std::shared_ptr<bool> stopped) {
  // No tick happens in the frame of the start. This also keeps a loop of zero-length steps from
  // restarting itself endlessly within one frame.
  co_await Engine::NextFrame{};
  for (int tick = 0;; ++tick) {
    const float raw = RawProgress(*step, start, tick);
    chain->handle->progress = raw;
    const float progress = step->lerpModifier(raw);
    // Cancelling is checked first, so it wins over a completion in the same tick, and a step
    // cancelled on its first tick runs neither onBefore nor ongoing. The following step is started
    // from onComplete, so the chain ends here.
    if (AnyHolds(step->cancelConditions, progress)) {
      RunAll(step->onCancel, *stopped, progress);
      co_return;
    }
    // The tick count begins at 0 with each start, so a looped or repeated step runs these actions
    // on every pass.
    if (tick == 0 && !RunAll(step->onBefore, *stopped)) co_return;
    // Runs on the completing tick too, so these actions see the final progress before onComplete
    // does.
    if (!RunAll(step->ongoing, *stopped, progress)) co_return;
    if (CompletesByTime(*step, raw, tick) || AnyHolds(step->endConditions, progress)) {
      // This list may start the next step, whose routine takes its own share of the chain before
      // this one lets go.
      RunAll(step->onComplete, *stopped, progress);
      co_return;
    }
    co_await Engine::NextFrame{};
  }
}

void StartStep(Step& step) {
  // Calling an empty std::function throws, so a missing modifier becomes the identity.
  if (!step.lerpModifier) step.lerpModifier = [](float x) { return x; };
  const float start = step.timeType == CoroutineBuilder::TimeType::Frames ? 0.0f : step.timeSource();
  Engine::Component& host = *step.host;
  std::shared_ptr<Chain> chain = step.chain->shared_from_this();
  // A fresh flag for each start: stopping one pass leaves no mark on a later one.
  auto stopped = std::make_shared<bool>(false);
  const Engine::ScheduleHandle routine = host.StartRoutine(StepRoutine(chain, &step, start, stopped));
  // Replaces the previous step's stop function. The flag ends a list of actions that is being run,
  // while StopRoutine ends the waiting routine; the host is looked up again because it may be gone
  // by then.
  chain->handle->StopHandle = [host = Engine::Ref<Engine::Component>(host), routine, stopped] {
    *stopped = true;
    if (Engine::Component* alive = host.Get()) alive->StopRoutine(routine);
  };
  // Added at the first start, so it follows the actions added while building, and just once,
  // however often the step is restarted.
  if (step.isFinal && !step.started) {
    // The handle, not the chain: the chain owns this action.
    step.onComplete.emplace_back([handle = std::weak_ptr<CoroutineBuilder::Handle>(chain->handle)](float) {
      if (auto held = handle.lock()) held->completed = true;
    });
  }
  step.started = true;
}

Step& FirstOf(Step& step) {
  Step* first = &step;
  while (first->runBeforeThis != nullptr) first = first->runBeforeThis;
  return *first;
}

/// The action that starts target: a raw pointer, since the chain owns both ends of it.
CoroutineBuilder::ProgressAction Starter(Step& target) {
  return [target = &target](float) { StartStep(*target); };
}

/// The action that starts target again while its count, which the chain keeps, is above 0.
CoroutineBuilder::ProgressAction Repeater(Step& target, int times) {
  // With times = 2 the first two completions find 2 and 1 and start target again, and the third
  // finds 0 and does not: three passes in all. The counter is shared because RunAll calls copies
  // of the actions, and a counter stored by value would go down in the copy alone.
  return [target = &target, counter = std::make_shared<int>(times)](float) {
    const bool again = *counter > 0;
    --*counter;
    if (again) StartStep(*target);
  };
}

}  // namespace

CoroutineBuilder CoroutineBuilder::First(Engine::Component& host, TimeType type, float duration, int frames) {
  auto chain = std::make_shared<Chain>();
  auto step = std::make_unique<Step>();
  step->chain = chain.get();
  step->host = host;
  step->timeType = type;
  step->duration = duration;
  step->frameCount = frames;
  step->timeSource = GameTime;
  // Taken before the move, which hands over ownership but leaves the step where it is.
  Step* placed = step.get();
  chain->steps.push_back(std::move(step));
  return CoroutineBuilder(std::move(chain), placed);
}

CoroutineBuilder CoroutineBuilder::Append(TimeType type, float duration, int frames) {
  auto step = std::make_unique<Step>();
  step->chain = _chain.get();
  step->host = _step->host;
  step->timeType = type;
  step->duration = duration;
  step->frameCount = frames;
  // Copied now, so a later SetTimeSource on the previous step does not reach this one.
  step->timeSource = _step->timeSource;
  step->runBeforeThis = _step;
  Step* placed = step.get();
  _chain->steps.push_back(std::move(step));
  _step->isFinal = false;
  // Actions given to the previous step before this point run ahead of the new step's start, and
  // those added to it later run after.
  _step->onComplete.push_back(Starter(*placed));
  return CoroutineBuilder(_chain, placed);
}

namespace {
Engine::Component& HostOf(Engine::SceneObject& object) {
  return SceneObjectExtensions::GetOrAddComponent<CoroutineBuilder::HostBhaviour>(object);
}
}  // namespace

CoroutineBuilder CoroutineBuilder::Duration(Engine::Component& host, float duration) {
  return First(host, TimeType::Duration, duration, 0);
}
CoroutineBuilder CoroutineBuilder::Duration(Engine::SceneObject& host, float duration) {
  return Duration(HostOf(host), duration);
}
CoroutineBuilder CoroutineBuilder::Infinite(Engine::Component& host) { return First(host, TimeType::Infinite, 0, 0); }
CoroutineBuilder CoroutineBuilder::Infinite(Engine::SceneObject& host) { return Infinite(HostOf(host)); }
CoroutineBuilder CoroutineBuilder::Frames(Engine::Component& host, int frames) {
  return First(host, TimeType::Frames, 0, frames);
}
CoroutineBuilder CoroutineBuilder::Frames(Engine::SceneObject& host, int frames) {
  return Frames(HostOf(host), frames);
}

namespace {

/// The global host object of the Application alive now.
class CoroutineHost final : public Engine::Object {
 public:
  explicit CoroutineHost(Engine::Application& app) : _app(&app) {}

  Engine::SceneObject& Get() {
    // An object already being destroyed can still be reached but would not last as a host, so a
    // new one is made.
    if (Engine::SceneObject* alive = _globalHost.Get(); alive != nullptr && !alive->IsDestroying()) return *alive;
    Engine::Scene* active = _app->Scenes().ActiveScene();
    // Without an active scene the object is made in the persistent one.
    Engine::Scene& scene = active != nullptr ? *active : _app->PersistentScene();
    Engine::SceneObject& made = scene.CreateObject("CoroutineHost");
    SceneObjectExtensions::Hide(made);
    _app->KeepAcrossLoads(made);
    _globalHost = made;
    return made;
  }

  std::string DebugName() const override { return "CoroutineHost"; }

 private:
  Engine::Application* _app;  // owns this service
  Engine::Ref<Engine::SceneObject> _globalHost;
};

Engine::SceneObject& GlobalHost() { return Engine::Application::Current().Service<CoroutineHost>().Get(); }

}  // namespace

CoroutineBuilder CoroutineBuilder::Global::Duration(float duration) {
  return CoroutineBuilder::Duration(GlobalHost(), duration);
}
CoroutineBuilder CoroutineBuilder::Global::Infinite() { return CoroutineBuilder::Infinite(GlobalHost()); }
CoroutineBuilder CoroutineBuilder::Global::Frames(int frames) { return CoroutineBuilder::Frames(GlobalHost(), frames); }

// The header only declares Step, so its templates reach the step's lists through these accessors.
std::vector<CoroutineBuilder::Action>& CoroutineBuilder::Before() { return _step->onBefore; }
std::vector<CoroutineBuilder::ProgressAction>& CoroutineBuilder::Ongoing() { return _step->ongoing; }
std::vector<CoroutineBuilder::ProgressAction>& CoroutineBuilder::OnComplete() { return _step->onComplete; }
std::vector<CoroutineBuilder::ProgressAction>& CoroutineBuilder::OnCancel() { return _step->onCancel; }
std::vector<CoroutineBuilder::Condition>& CoroutineBuilder::EndConditions() { return _step->endConditions; }
std::vector<CoroutineBuilder::Condition>& CoroutineBuilder::CancelConditions() { return _step->cancelConditions; }

// Choose the source before Run: StartStep reads the start time from it, and each tick subtracts
// that from a new reading.
CoroutineBuilder& CoroutineBuilder::SetTimeSource(TimeSource source) {
  _step->timeSource = std::move(source);
  return *this;
}
CoroutineBuilder& CoroutineBuilder::SetRealTime() { return SetTimeSource(RealTime); }
CoroutineBuilder& CoroutineBuilder::SetGameTime() { return SetTimeSource(GameTime); }
CoroutineBuilder& CoroutineBuilder::SetLerpModifier(LerpModifier modifier) {
  _step->lerpModifier = std::move(modifier);
  return *this;
}

CoroutineBuilder CoroutineBuilder::ContinueWithDuration(float duration) {
  return Append(TimeType::Duration, duration, 0);
}
CoroutineBuilder CoroutineBuilder::ContinueWithInfinite() { return Append(TimeType::Infinite, 0, 0); }
CoroutineBuilder CoroutineBuilder::ContinueWithFrames(int frames) { return Append(TimeType::Frames, 0, frames); }

// The added step completes on its single tick and then starts this step again. One frame passes
// before that tick and one before the restarted step's first.
CoroutineBuilder CoroutineBuilder::LoopThis() {
  Step& looped = *_step;
  CoroutineBuilder loop = Append(TimeType::Frames, 0, 0);
  loop._step->onComplete.push_back(Starter(looped));
  return loop;
}

// With two steps the order is first, second, added step, then first again.
CoroutineBuilder CoroutineBuilder::LoopWhole() {
  Step& first = FirstOf(*_step);
  CoroutineBuilder loop = Append(TimeType::Frames, 0, 0);
  loop._step->onComplete.push_back(Starter(first));
  return loop;
}

CoroutineBuilder CoroutineBuilder::RepeatThis(int times) {
  Step& repeated = *_step;
  CoroutineBuilder repeat = Append(TimeType::Frames, 0, 0);
  repeat._step->onComplete.push_back(Repeater(repeated, times));
  return repeat;
}

// With two steps and times = 1 the order is first, second, added step, first, second, added step;
// the second time the count is 0 and the chain ends.
CoroutineBuilder CoroutineBuilder::RepeatWhole(int times) {
  Step& first = FirstOf(*_step);
  CoroutineBuilder repeat = Append(TimeType::Frames, 0, 0);
  repeat._step->onComplete.push_back(Repeater(first, times));
  return repeat;
}

// The handle can already stop the chain when it is returned, though the first tick is still a
// frame away.
std::shared_ptr<ICoroutineHandle> CoroutineBuilder::Run() {
  StartStep(FirstOf(*_step));
  return _chain->handle;
}

}  // namespace Vexmoor::Utils
