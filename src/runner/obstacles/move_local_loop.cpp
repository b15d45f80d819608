/*
 * Places the target at one end of its track and lets an endless back-and-forth tween carry it to
 * the other. The random delay puts obstacles with equal settings out of step with each other.
 */
#include "runner/obstacles/move_local_loop.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace Runner::Core {

void MoveLocalLoop::Describe(Engine::Type<MoveLocalLoop>& type) {
  type.Field("target", &MoveLocalLoop::target)
      .Field("xDistanceFromCenter", &MoveLocalLoop::xDistanceFromCenter)
      .Field("moveDuration", &MoveLocalLoop::moveDuration)
      .Field("moveEase", &MoveLocalLoop::moveEase)
      .Field("autoMove", &MoveLocalLoop::autoMove)
      .Action("StartAnimation", &MoveLocalLoop::StartAnimation);
}

void MoveLocalLoop::OnStart() {
  if (autoMove) StartAnimation();
}

void MoveLocalLoop::StartAnimation() {
  const Engine::Vector3 own = GetTransform().LocalPosition();
  target->GetTransform().SetLocalPosition(Engine::Vector3(-xDistanceFromCenter, own.y, own.z));
  const float delay = App().GetRandom().Range(0.0f, moveDuration);
  // The end is an absolute local x, not an offset: with a distance of 2 and a duration of 1, the
  // target goes from -2 to 2 in a second and back in the next.
  Tweening::MoveLocalX(*target, xDistanceFromCenter, moveDuration)
      .SetEase(moveEase)
      .SetLoops(-1, Tweening::LoopType::Yoyo)
      .SetDelay(delay);
}

}  // namespace Runner::Core
