/*
 * Shows time effects through handles: a switch called with its slot empty makes a handle, and the
 * next call disposes it and empties the slot. Slide acts only while the modulating handle is held,
 * and OnFrame moves both objects by game time, so they show the effects.
 */
#include "foundation/demos/time_manager_usage.h"

#include <cmath>
#include <functional>
#include <initializer_list>

#include "engine/scene/application.h"

namespace Vexmoor::Utils::Samples {

namespace {

constexpr float ease = 0.5f;  // real seconds

// Callers name H themselves, because a lambda does not match std::function during template
// deduction.
template <typename H>
void Switch(std::shared_ptr<H>& handle, const std::function<std::shared_ptr<H>()>& make) {
  if (handle) {
    handle->Dispose(ease);
    // An empty slot is what makes the next call create a handle instead of disposing this one
    // again.
    handle.reset();
  } else {
    handle = make();
  }
}

}  // namespace

void TimeManagerUsage::Pause(bool) {
  Switch<ITimeHandle>(_pauseHandle, [] { return TimeManager::PauseGame(ease); });
}
void TimeManagerUsage::SlowDown(bool) {
  Switch<ITimeHandle>(_slowHandle, [] { return TimeManager::ModifyTime(0.2f, ease); });
}
void TimeManagerUsage::SpeedUp(bool) {
  Switch<ITimeHandle>(_fastHandle, [] { return TimeManager::ModifyTime(5, ease); });
}
void TimeManagerUsage::SpeedUpOverride(bool) {
  Switch<ITimeHandle>(_fastOverrideHandle, [] { return TimeManager::OverrideTime(3, ease); });
}
void TimeManagerUsage::Modulating(bool) {
  Switch<IActiveTimeHandle>(modulatingHandle, [] { return TimeManager::ModifyTimeActiveHandle(0.5f, ease); });
}

void TimeManagerUsage::Slide(float value) {
  if (modulatingHandle) modulatingHandle->SetModifier(value);
}

void TimeManagerUsage::OnDestroy() {
  for (ITimeHandle* held : std::initializer_list<ITimeHandle*>{_pauseHandle.get(), _slowHandle.get(), _fastHandle.get(),
                                                               _fastOverrideHandle.get(), modulatingHandle.get()}) {
    if (held != nullptr) held->Dispose(ease);
  }
}

void TimeManagerUsage::OnFrame() {
  const Engine::Time& time = App().GetTime();
  _rotator->GetTransform().Rotate({0, 0, 360 * time.DeltaTime()});
  const float phase = std::fmod(time.GetTime(), 1.0f);
  const float fromMiddle = 2 * std::abs(phase - 0.5f);
  Engine::Transform& bouncer = _bouncer->GetTransform();
  Engine::Vector3 position = bouncer.Position();
  // A parabola over each second: phase 0 gives 0.75, phase 0.25 gives (1 - 0.25) * 2 + 0.75 =
  // 2.25, and phase 0.5 gives the top, 2.75.
  position.y = (1 - fromMiddle * fromMiddle) * 2 + 0.75f;
  bouncer.SetPosition(position);
}

}  // namespace Vexmoor::Utils::Samples
