/*
 * Folds the listed handles into one time scale each frame and writes it to the engine with a
 * matching physics step. Making a handle lists it and starts the per-frame Recalculate if none is
 * running. Recalculate asks each handle for its eased value, and that call also moves the handle
 * through its states. Dispose only begins the ease-out; once that is over the handle leaves its
 * list at the end of the frame, and the last one to go stops the recalculation.
 */
#include "foundation/utils/time_manager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/routine.h"
#include "engine/scene/application.h"

namespace Vexmoor::Utils {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

/// One handle; all its times are real seconds since start-up.
class TimeManager::TimeHandle : public virtual ITimeHandle, public std::enable_shared_from_this<TimeHandle> {
 public:
  TimeHandle(float target, float easeIn, Engine::Ref<TimeManager> manager)
      : multiplier(target), _easeIn(easeIn), _manager(std::move(manager)) {
    _startedTime = _manager->_app->GetTime().RealtimeSinceStartup();
    // Without an ease-in the handle starts Steady, so EasedValue never divides by an _easeIn of
    // zero.
    _state = easeIn > 0 ? State::EasingIn : State::Steady;
  }

  float EasedValue(float before) override {
    const float now = _manager->_app->GetTime().RealtimeSinceStartup();
    switch (_state) {
      case State::EasingIn: {
        // With a target of 0.5 and 2 seconds of ease-in, a read after 1 second with before = 1
        // gives 1 + (0.5 - 1) * 0.5 = 0.75.
        const float progress = Clamp01((now - _startedTime) / _easeIn);
        if (progress >= 1) _state = State::Steady;
        return before + (multiplier - before) * progress;
      }
      case State::Steady: return multiplier;
      case State::EasingOut: {
        const float progress = easeOut > 0 ? Clamp01((now - removedTime) / easeOut) : 1.0f;
        if (progress >= 1) {
          _manager->RemoveAtEndOfFrame(*this);
          return before;
        }
        return multiplier + (before - multiplier) * progress;
      }
    }
    return before;
  }

  // Only marks the handle. Even with ease 0 it stays listed until the next EasedValue sees the
  // ease-out as finished and asks for removal.
  void Dispose(float ease) override {
    TimeManager* manager = _manager.Get();
    if (manager == nullptr) return;
    removedTime = manager->_app->GetTime().RealtimeSinceStartup();
    easeOut = ease;
    _state = State::EasingOut;
  }

  float multiplier;
  float removedTime = 0;
  float easeOut = 0;  // seconds

 private:
  enum class State { EasingIn, Steady, EasingOut };

  float _startedTime = 0;
  float _easeIn;  // seconds
  State _state;
  Engine::Ref<TimeManager> _manager;
};

class TimeManager::ActiveTimeHandle final : public TimeManager::TimeHandle, public IActiveTimeHandle {
 public:
  using TimeHandle::TimeHandle;
  void SetModifier(float modifier) override { multiplier = modifier; }
};

// The physics step is read once, before Recalculate first overwrites it; scaling the engine's
// current value instead would compound from frame to frame.
TimeManager::TimeManager(Engine::Application& app) : _app(&app), _fixedTimeStep(app.GetTime().FixedDeltaTime()) {}

TimeManager::~TimeManager() = default;

TimeManager& TimeManager::Instance() { return Engine::Application::Current().Service<TimeManager>(); }

std::shared_ptr<ITimeHandle> TimeManager::ModifyTime(float multiplier, float ease) {
  auto handle = std::make_shared<TimeHandle>(multiplier, ease, Instance());
  Instance().Add(handle, false);
  return handle;
}

std::shared_ptr<ITimeHandle> TimeManager::OverrideTime(float timeScale, float ease) {
  auto handle = std::make_shared<TimeHandle>(timeScale, ease, Instance());
  Instance().Add(handle, true);
  return handle;
}

std::shared_ptr<IActiveTimeHandle> TimeManager::ModifyTimeActiveHandle(float initialMultiplier, float ease) {
  auto handle = std::make_shared<ActiveTimeHandle>(initialMultiplier, ease, Instance());
  Instance().Add(handle, false);
  return handle;
}

std::shared_ptr<IActiveTimeHandle> TimeManager::OverrideTimeActiveHandle(float initialTimeScale, float ease) {
  auto handle = std::make_shared<ActiveTimeHandle>(initialTimeScale, ease, Instance());
  Instance().Add(handle, true);
  return handle;
}

std::shared_ptr<ITimeHandle> TimeManager::PauseGame(float ease) { return OverrideTime(0, ease); }

void TimeManager::Add(std::shared_ptr<TimeHandle> handle, bool isOverride) {
  (isOverride ? _overrideHandles : _handles).push_back(std::move(handle));
  UpdateRecalculation();
}

// The lambda captures nothing and takes its values as parameters, because a coroutine copies
// parameters into its frame, while captures would die with the temporary lambda at the first
// suspension. The weak pointer keeps a handle that has gone from being matched by a stale address.
void TimeManager::RemoveAtEndOfFrame(const TimeHandle& handle) {
  // The routine ends with this manager, its owner.
  _app->GetScheduler().Start(
      *this, [](Engine::Ref<TimeManager> manager, std::weak_ptr<const TimeHandle> removed) -> Engine::Routine {
        co_await Engine::EndOfFrame{};
        if (auto listed = removed.lock()) manager->Remove(listed.get());
      }(Engine::Ref<TimeManager>(*this), handle.weak_from_this()));
}

void TimeManager::Remove(const TimeHandle* handle) {
  const auto same = [handle](const std::shared_ptr<TimeHandle>& listed) { return listed.get() == handle; };
  const auto removed = std::erase_if(_handles, same) + std::erase_if(_overrideHandles, same);
  if (removed > 0) UpdateRecalculation();
}

void TimeManager::UpdateRecalculation() {
  const std::size_t count = _handles.size() + _overrideHandles.size();
  // One action serves all handles, so a second handle must not register another.
  if (count >= 1 && !_timeScaleApply) {
    _timeScaleApply = std::make_unique<Engine::Object>();
    _app->AtStage(Engine::Stage::Tweens, *_timeScaleApply, [this] { Recalculate(); });
  } else if (count == 0) {
    // The scale needs no reset here: the last handle returned the value before it in its final
    // recalculation, so its effect is already gone.
    _timeScaleApply.reset();
  }
}

void TimeManager::Recalculate() {
  float scale = 1;
  // A handle that has eased out asks for its removal, which waits for the end of the frame, so the lists hold
  // still while they are folded.
  for (const auto& handle : _handles) scale = handle->EasedValue(1) * scale;
  // Order matters here, since a steady override discards what came before. Factors 0.5 and 0.5
  // give 0.25; an override to 0 that is halfway in then gives 0.125.
  for (const auto& handle : _overrideHandles) scale = handle->EasedValue(scale);
  Engine::Time& time = _app->GetTime();
  // Slowing shrinks the step with the scale, so physics runs as often in real time: a base of 0.02
  // at scale 0.5 becomes 0.01. At scale 2 the step stays 0.02 rather than growing coarser.
  time.SetFixedDeltaTime(_fixedTimeStep * std::min(scale, 1.0f));
  time.SetTimeScale(scale);
}

}  // namespace Vexmoor::Utils
