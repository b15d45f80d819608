/*
 * Turns the authored switches into a pose and blends poses channel by channel. A channel that is
 * switched off takes its rest value.
 */
#include "modules/views/view_animation.h"

namespace Views {

ViewPose ViewPose::Between(const ViewPose& from, const ViewPose& to, float t) {
  // Unclamped: eases that overshoot carry the view past its rest and back.
  return ViewPose{Engine::Math::LerpUnclamped(from.alpha, to.alpha, t),
                  Engine::Math::LerpUnclamped(from.scale, to.scale, t), from.offset + (to.offset - from.offset) * t};
}

void ViewAnimation::Describe(Engine::Type<ViewAnimation>& type) {
  type.Field("duration", &ViewAnimation::duration)
      .Field("delay", &ViewAnimation::delay)
      .Field("ease", &ViewAnimation::ease)
      .Field("fade", &ViewAnimation::fade)
      .Field("scale", &ViewAnimation::scale)
      .Field("scaleFrom", &ViewAnimation::scaleFrom)
      .Field("slide", &ViewAnimation::slide)
      .Field("slideFrom", &ViewAnimation::slideFrom);
}

// With fade and slide off and scale on at 0.8, this gives alpha 1, scale 0.8 and offset 0, so only
// the size changes.
ViewPose ViewAnimation::Away() const {
  return ViewPose{fade ? 0.0f : 1.0f, scale ? scaleFrom : 1.0f, slide ? slideFrom : Engine::Vector2(0)};
}

}  // namespace Views
