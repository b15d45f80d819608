/*
 * Leaves the whole pulse to one endless tween started in OnStart, with no work per frame.
 */
#include "arcade_idle/animation/scale_loop.h"

#include "modules/tween/tweens.h"

namespace ArcadeIdle::Helper {

void ScaleLoop::Describe(Engine::Type<ScaleLoop>& type) {
  type.Field("toScale", &ScaleLoop::toScale).Field("duration", &ScaleLoop::duration).Field("ease", &ScaleLoop::ease);
}

void ScaleLoop::OnStart() {
  // A loop count of -1 repeats without end. Yoyo runs every second pass backwards, so a full pulse
  // takes two durations, 1 s by default.
  Tweening::Scale(*this, toScale, duration).SetEase(ease).SetLoops(-1, Tweening::LoopType::Yoyo);
}

}  // namespace ArcadeIdle::Helper
