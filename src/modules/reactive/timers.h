#pragma once
/// Streams driven by the engine's clock: timers in scaled or unscaled time, and one value each frame.
/// They run in the frame's phase for routines, delayed calls and timers, after OnFrame, and they go on while
/// their subscribers' objects are inactive: only the subscription's owner or a disposal ends them.
/// Subscribing needs a running Application.
#include <cstdint>

#include "engine/core/scheduler.h"
#include "modules/reactive/observable.h"

namespace Reactive {

/// 0 at the first frame at which seconds have passed since the subscription, then the completion.
/// Scaled time stands still while the time scale is 0; unscaled time does not.
Observable<std::int64_t> Timer(float seconds, Engine::TimeKind kind = Engine::TimeKind::Scaled);
/// 0, 1, 2 ...: the first once seconds have passed, then one each further seconds; at most one a frame.
Observable<std::int64_t> Interval(float seconds, Engine::TimeKind kind = Engine::TimeKind::Scaled);
/// 0, 1, 2 ...: one each frame from the frame after the subscription, whatever the time scale.
Observable<std::int64_t> EveryUpdate();

}  // namespace Reactive
