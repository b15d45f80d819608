/*
 * Hides the model at once by a zero scale, then grows it over half a second with a single tween.
 */
#include "arcade_idle/animation/scale_animation.h"

#include <utility>

#include "engine/scene/transform.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Helper {

void ScaleAnimation::DoAnimate(Engine::SceneObject& model, std::function<void()> onEnd) {
  // Without this the tween would start from the current scale, and a model already at 1 would show
  // no growth.
  model.GetTransform().SetLocalScale(Engine::Vector3(0, 0, 0));
  Tweening::Scale(model, Engine::Vector3(1, 1, 1), 0.5f).OnComplete(std::move(onEnd));
}

}  // namespace ArcadeIdle::Helper
