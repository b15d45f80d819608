#pragma once
/// TweenAnimationJumpAndSettle: reveals an object by a jump on the spot with a wobble about its forward axis.
#include "arcade_idle/animation/tween_animation.h"
#include "modules/tween/ease.h"

namespace ArcadeIdle::Helper {

class TweenAnimationJumpAndSettle final : public TweenAnimation {
 public:
  static void Describe(Engine::Type<TweenAnimationJumpAndSettle>& type);

  /// Seconds of the wobble; the jump takes half of it.
  float duration = 1;
  float jumpPower = 2;
  float elasticity = 0.5f;
  int vibration = 4;
  Tweening::Ease ease = Tweening::Ease::InSine;

  /// onEnd is called when the jump lands, while the wobble may still run.
  void DoAnimate(Engine::SceneObject& model, std::function<void()> onEnd) override;
};

}  // namespace ArcadeIdle::Helper
