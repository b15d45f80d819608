#pragma once
/// CustomObservable: streams of floats that drive a value over time along a curve, one value a frame.
/// Each subscription runs its own per-frame routine in the frame's routine phase, counting the scaled frame
/// time, so a time scale of 0 holds it; subscribing needs a running Application.
#include <functional>
#include <utility>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "foundation/utils/curve.h"
#include "modules/reactive/observable.h"

namespace Vexmoor::Utils::CustomObservable {

/// from first, then lerpFunc(elapsed / seconds) each frame, then to and the completion once seconds of game
/// time have passed; only to when seconds <= 0. Without lerpFunc the values lie on the line from from to to.
Reactive::Observable<float> Tween(float from, float to, float seconds, Curve lerpFunc = {});
/// Tween(0, 1, 1, lerpFunc), repeated for ever when loop is set.
Reactive::Observable<float> Tween01(Curve lerpFunc, bool loop);
/// 0 to 1 in half a second on a straight line, then 1 to 0 in half a second along lerpFunc; repeated for ever
/// when loop is set.
Reactive::Observable<float> PingPong01(Curve lerpFunc, bool loop);

/// The routine behind Tween: one step a frame, ending without a word once the subscription is disposed.
/// time is the Application's, which outlives every routine that its scheduler runs.
template <typename T>
Engine::Routine TweenEveryCycleCore(Reactive::Emitter<T> observer, T from, T to, float seconds,
                                    std::function<T(float)> lerpFunc, const Engine::Time* time) {
  if (observer.IsDisposed()) co_return;
  if (seconds <= 0) {
    observer.OnNext(to);
    observer.OnCompleted();
    co_return;
  }
  float elapsed = 0;  // seconds of scaled game time
  observer.OnNext(from);
  while (true) {
    co_await Engine::NextFrame{};
    if (observer.IsDisposed()) co_return;
    elapsed += time->DeltaTime();
    if (elapsed >= seconds) {
      observer.OnNext(to);
      observer.OnCompleted();
      co_return;
    }
    observer.OnNext(lerpFunc(elapsed / seconds));
  }
}

}  // namespace Vexmoor::Utils::CustomObservable
