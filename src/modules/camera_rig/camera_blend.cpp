/*
 * Maps the share of a blend's time that has passed to the weight of the camera being entered;
 * except for Cut, the curves run from 0 to 1.
 */
#include "modules/camera_rig/camera_blend.h"

#include "engine/core/math.h"

namespace CameraRig {

float BlendWeight(BlendStyle style, float t) {
  t = Engine::Math::Clamp01(t);
  switch (style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::Linear: return t;
    // At a t of 0.25 this gives about 0.156, against 0.0625 for EaseIn and 0.4375 for EaseOut.
    case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    case BlendStyle::EaseIn: return t * t;
    case BlendStyle::EaseOut: return t * (2 - t);
  }
  return t;
}

void CameraBlendDefinition::Describe(Engine::Type<CameraBlendDefinition>& type) {
  type.Field("style", &CameraBlendDefinition::style).Field("duration", &CameraBlendDefinition::duration);
}

}  // namespace CameraRig
