/*
 * Names the fields of the clip and blend transitions for the type system. A blend transition holds
 * its children as a list, and BlendChild describes the clip and threshold of each entry.
 */
#include "modules/animation_states/transitions.h"

namespace AnimationStates {

void ClipTransition::Describe(Engine::Type<ClipTransition>& type) {
  type.Field("clip", &ClipTransition::clip)
      .Field("fadeDuration", &ClipTransition::fadeDuration)
      .Field("speed", &ClipTransition::speed);
}

void BlendChild::Describe(Engine::Type<BlendChild>& type) {
  type.Field("clip", &BlendChild::clip).Field("threshold", &BlendChild::threshold);
}

void BlendTransition::Describe(Engine::Type<BlendTransition>& type) {
  type.Field("children", &BlendTransition::children)
      .Field("fadeDuration", &BlendTransition::fadeDuration)
      .Field("speed", &BlendTransition::speed)
      .Field("parameter", &BlendTransition::parameter);
}

}  // namespace AnimationStates
