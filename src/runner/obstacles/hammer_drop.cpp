/*
 * Squashes the hammer where it stands, then runs two endless tweens side by side, one restoring
 * its scale and one lifting it. Both get the same delay, duration and ease, which keeps shape and
 * height in step.
 */
#include "runner/obstacles/hammer_drop.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace Runner::Core {

void HammerDrop::Describe(Engine::Type<HammerDrop>& type) {
  type.Field("hammer", &HammerDrop::hammer)
      .Field("dropHeightFromNormal", &HammerDrop::dropHeightFromNormal)
      .Field("dropTime", &HammerDrop::dropTime)
      .Field("dropEase", &HammerDrop::dropEase)
      .Field("autoStart", &HammerDrop::autoStart)
      .Action("StartAnimation", &HammerDrop::StartAnimation);
}

void HammerDrop::OnStart() {
  if (autoStart) StartAnimation();
}

void HammerDrop::StartAnimation() {
  Engine::Transform& transform = hammer->GetTransform();
  // Read before the squash, because this is the scale the tween returns to. A scale of (2, 2, 2)
  // is squashed to (3, 1, 3).
  const Engine::Vector3 startScale = transform.LocalScale();
  const Engine::Vector3 dropScale(1.5f * startScale.x, 0.5f * startScale.y, 1.5f * startScale.z);
  transform.SetLocalScale(dropScale);
  const Engine::Vector3 closedPosition = transform.Position();
  const Engine::Vector3 openPosition = closedPosition + transform.Up() * dropHeightFromNormal;
  // Drawn once and shared by both tweens; two separate draws would let the shape change out of
  // time with the rise.
  const float delay = App().GetRandom().Range(0.0f, 1.0f);
  Tweening::Scale(*hammer, startScale, dropTime)
      .SetDelay(delay)
      .SetEase(dropEase)
      .SetLoops(-1, Tweening::LoopType::Yoyo);
  Tweening::Move(*hammer, openPosition, dropTime)
      .SetDelay(delay)
      .SetEase(dropEase)
      .SetLoops(-1, Tweening::LoopType::Yoyo);
}

}  // namespace Runner::Core
