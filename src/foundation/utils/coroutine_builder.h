#pragma once
/// CoroutineBuilder: timed per-frame routines built by chaining calls, each step lasting some seconds, some frames
/// or until a condition holds, with actions before, during, on completion and on cancel, followed by further steps,
/// loops and repeats. Each step runs as a routine of its host component, so a chain ends with its host.
///
/// Lifetime: the steps of a chain are owned together, by the builders that name them and by the routine of the
/// step running now. Once neither is left (the chain ended, was stopped, or its host died) the chain is freed.
#include <functional>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Vexmoor::Utils {

/// A run of a chain as its caller sees it.
class ICoroutineHandle {
 public:
  virtual ~ICoroutineHandle() = default;
  /// True once the chain's final step has completed; a cancel or a stop never sets it, and it never goes back.
  virtual bool Completed() const = 0;
  /// The raw progress of the step that ticked last: 0 to 1 for a timed step, the tick index over the frame count
  /// for a counted one, seconds since its start for an open-ended one.
  virtual float Progress() const = 0;
  /// Ends the step that was started last, at once, with no cancel or complete actions; nothing before the start.
  virtual void Stop() = 0;
};

class CoroutineBuilder {
 public:
  enum class TimeType { Duration = 0, Infinite = 1, Frames = 2 };

  using Action = std::function<void()>;
  /// Takes the step's progress after its lerp modifier.
  using ProgressAction = std::function<void(float)>;
  using Condition = std::function<bool(float)>;
  /// The current time, in seconds.
  using TimeSource = std::function<float()>;
  using LerpModifier = std::function<float(float)>;

  class Handle;
  class HostBhaviour;
  struct Step;
  struct Chain;

  /// The builders of the global host: one hidden object that survives scene loads, made again whenever it is gone.
  struct Global {
    static CoroutineBuilder Duration(float duration);
    static CoroutineBuilder Infinite();
    static CoroutineBuilder Frames(int frames);
  };

  /// A first step on host lasting duration seconds of game time.
  static CoroutineBuilder Duration(Engine::Component& host, float duration);
  /// The same on the object's HostBhaviour, added when it has none.
  static CoroutineBuilder Duration(Engine::SceneObject& host, float duration);
  /// A first step that runs until a condition completes or cancels it.
  static CoroutineBuilder Infinite(Engine::Component& host);
  static CoroutineBuilder Infinite(Engine::SceneObject& host);
  /// A first step of frames ticks.
  static CoroutineBuilder Frames(Engine::Component& host, int frames);
  static CoroutineBuilder Frames(Engine::SceneObject& host, int frames);

  // Configuration of this step. Each takes an initializer list or any range; empty functions are skipped.
  CoroutineBuilder& AddOnBefore(std::initializer_list<Action> actions) { return AddOnBefore(std::views::all(actions)); }
  template <std::ranges::input_range R>
  CoroutineBuilder& AddOnBefore(R&& actions) {
    Append(Before(), std::forward<R>(actions));
    return *this;
  }
  CoroutineBuilder& AddOngoing(std::initializer_list<ProgressAction> actions) {
    return AddOngoing(std::views::all(actions));
  }
  template <std::ranges::input_range R>
  CoroutineBuilder& AddOngoing(R&& actions) {
    Append(Ongoing(), std::forward<R>(actions));
    return *this;
  }
  CoroutineBuilder& AddOnComplete(std::initializer_list<ProgressAction> actions) {
    return AddOnComplete(std::views::all(actions));
  }
  template <std::ranges::input_range R>
  CoroutineBuilder& AddOnComplete(R&& actions) {
    Append(OnComplete(), std::forward<R>(actions));
    return *this;
  }
  CoroutineBuilder& AddOnCancel(std::initializer_list<ProgressAction> actions) {
    return AddOnCancel(std::views::all(actions));
  }
  template <std::ranges::input_range R>
  CoroutineBuilder& AddOnCancel(R&& actions) {
    Append(OnCancel(), std::forward<R>(actions));
    return *this;
  }
  CoroutineBuilder& AddCompleteConditions(std::initializer_list<Condition> conditions) {
    return AddCompleteConditions(std::views::all(conditions));
  }
  template <std::ranges::input_range R>
  CoroutineBuilder& AddCompleteConditions(R&& conditions) {
    Append(EndConditions(), std::forward<R>(conditions));
    return *this;
  }
  CoroutineBuilder& AddCancelConditions(std::initializer_list<Condition> conditions) {
    return AddCancelConditions(std::views::all(conditions));
  }
  template <std::ranges::input_range R>
  CoroutineBuilder& AddCancelConditions(R&& conditions) {
    Append(CancelConditions(), std::forward<R>(conditions));
    return *this;
  }

  CoroutineBuilder& SetTimeSource(TimeSource source);
  /// The engine's unscaled seconds since start-up.
  CoroutineBuilder& SetRealTime();
  /// The engine's scaled game time: the default.
  CoroutineBuilder& SetGameTime();
  /// Applied to the raw progress before conditions and actions see it; the handle's Progress stays raw.
  CoroutineBuilder& SetLerpModifier(LerpModifier modifier);

  // Chaining: each returns the new last step, on the same host and handle, with this step's time source as it is
  // now. Modifier, actions and conditions are not carried over.
  CoroutineBuilder ContinueWithDuration(float duration);
  CoroutineBuilder ContinueWithInfinite();
  CoroutineBuilder ContinueWithFrames(int frames);
  /// Starts this step again after each of its completions, for ever (two frames pass between its passes).
  CoroutineBuilder LoopThis();
  /// Starts the chain's first step again after this one, for ever.
  CoroutineBuilder LoopWhole();
  /// Runs this step times + 1 times in all (once for times <= 0); the count belongs to the chain, never reset.
  CoroutineBuilder RepeatThis(int times);
  /// Runs the chain from its first step up to this one times + 1 times in all.
  CoroutineBuilder RepeatWhole(int times);

  /// Starts the chain from its first step, whichever step it is called on, and returns the chain's handle.
  std::shared_ptr<ICoroutineHandle> Run();

 private:
  CoroutineBuilder(std::shared_ptr<Chain> chain, Step* step) : _chain(std::move(chain)), _step(step) {}
  static CoroutineBuilder First(Engine::Component& host, TimeType type, float duration, int frames);
  CoroutineBuilder Append(TimeType type, float duration, int frames);

  std::vector<Action>& Before();
  std::vector<ProgressAction>& Ongoing();
  std::vector<ProgressAction>& OnComplete();
  std::vector<ProgressAction>& OnCancel();
  std::vector<Condition>& EndConditions();
  std::vector<Condition>& CancelConditions();

  template <typename F, typename R>
  static void Append(std::vector<F>& list, R&& items) {
    for (auto&& item : items) {
      F function(item);
      if (function) list.push_back(std::move(function));
    }
  }

  std::shared_ptr<Chain> _chain;
  Step* _step;
};

/// The empty component that runs the steps of a chain hosted on a scene object.
class CoroutineBuilder::HostBhaviour : public Engine::Component {
 public:
  static void Describe(Engine::Type<HostBhaviour>&) {}
};

}  // namespace Vexmoor::Utils
