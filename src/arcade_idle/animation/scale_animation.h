#pragma once
/// ScaleAnimation: reveals an object by growing it from nothing to its natural size.
#include "arcade_idle/animation/tween_animation.h"

namespace ArcadeIdle::Helper {

class ScaleAnimation final : public TweenAnimation {
 public:
  static void Describe(Engine::Type<ScaleAnimation>&) {}

  /// Ends at scale 1 whatever the model's scale was; onEnd then.
  void DoAnimate(Engine::SceneObject& model, std::function<void()> onEnd) override;
};

}  // namespace ArcadeIdle::Helper
