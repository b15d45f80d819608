/*
 * Advances game time once a frame, from a clock reading or a given span, and then grants physics
 * steps until the fixed time catches up with the _time that BeginFrame set, so BeginFrame has to
 * run first.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

void Time::SetTimeScale(float scale) {
  // The negated test also refuses NaN, for which scale < 0 would be false.
  if (!(scale >= 0)) {
    Log::Error("Time scale must be zero or more; {} refused", scale);
    return;
  }
  _timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds >= 0)) {
    Log::Error("The physics step must be zero or more; {} refused", seconds);
    return;
  }
  _fixedDeltaTime = seconds;
}

void Time::BeginFrame() {
  const double now = _clock->Now();
  if (_lastReading < 0) {
    _startup = now;
    _lastReading = now;
  }
  const double elapsed = now - _lastReading;
  _lastReading = now;
  BeginFrame(elapsed);
}

void Time::BeginFrame(double unscaledSeconds) {
  if (_lastReading < 0) {
    _startup = _clock->Now();
    _lastReading = _startup;
  }
  const double capped = std::clamp(unscaledSeconds, 0.0, static_cast<double>(MaximumDeltaTime));
  // The first frame has no time behind it.
  _unscaledDeltaTime = _frameCount == 0 ? 0.0f : static_cast<float>(capped);
  _deltaTime = _unscaledDeltaTime * _timeScale;
  _unscaledTime += _unscaledDeltaTime;
  _time += _deltaTime;
  ++_frameCount;
}

// With _time at 0.05, _fixedTime at 0 and a 0.02 s step, two calls answer true and the third
// false; the remaining 0.01 s carries into the next frame.
bool Time::NextPhysicsStep() {
  // A tiny tolerance keeps 0.02 s frames from drifting into an extra or a missing step.
  if (_fixedDeltaTime <= 0 || _fixedTime + _fixedDeltaTime > _time + 1e-7) {
    // Keeps pace while steps are off, so turning them on later owes no backlog.
    if (_fixedDeltaTime <= 0) _fixedTime = _time;
    return false;
  }
  _fixedTime += _fixedDeltaTime;
  return true;
}

void Time::BeginFixedStep() { _inFixedStep = true; }
void Time::EndFixedStep() { _inFixedStep = false; }

}  // namespace Engine
