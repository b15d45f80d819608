/*
 * Starts two tweens on the model side by side, a rotation punch and a local jump, and gives onEnd
 * to the jump alone. With the default duration of 1 the jump lands and calls back at 0.5 s,
 * halfway through the wobble.
 */
#include "arcade_idle/animation/tween_animation_jump_and_settle.h"

#include <utility>

#include "engine/scene/transform.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Helper {

void TweenAnimationJumpAndSettle::Describe(Engine::Type<TweenAnimationJumpAndSettle>& type) {
  type.Field("duration", &TweenAnimationJumpAndSettle::duration)
      .Field("jumpPower", &TweenAnimationJumpAndSettle::jumpPower)
      .Field("elasticity", &TweenAnimationJumpAndSettle::elasticity)
      .Field("vibration", &TweenAnimationJumpAndSettle::vibration)
      .Field("ease", &TweenAnimationJumpAndSettle::ease);
}

void TweenAnimationJumpAndSettle::DoAnimate(Engine::SceneObject& model, std::function<void()> onEnd) {
  Tweening::PunchRotation(model, Engine::Vector3(0, 0, 30), duration, vibration, elasticity).SetBlendable();
  // The target is the model's own position at the time of the call, so it lands where it stood. A
  // call made in mid-air would take that height as the landing place.
  Tweening::JumpLocal(model, model.GetTransform().LocalPosition(), jumpPower, 1, duration * 0.5f)
      .SetEase(ease)
      .OnComplete(std::move(onEnd));
}

}  // namespace ArcadeIdle::Helper
