/*
 * Hands the whole flight to a tween, so this call returns while the unit is still travelling and
 * later moves of the target are not followed.
 */
#include "arcade_idle/move_animations/move_static_base.h"

#include <utility>

#include "modules/tween/tweens.h"

namespace ArcadeIdle::MoveAnimations {

void MoveStaticBase::DoAnimation(const Engine::Vector3& source, const Engine::Transform& target,
                                 Engine::SceneObject& unit, std::function<void()> onComplete) const {
  unit.GetTransform().SetPosition(source);
  Tweening::Tween tween = Tweening::Move(unit, target.Position(), duration);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace ArcadeIdle::MoveAnimations
