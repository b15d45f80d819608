/*
 * Sets the target to one extreme of its swing and loops a relative rotation across to the other.
 * The starting tilt replaces the target's whole local rotation, so a rotation set on it beforehand
 * is lost.
 */
#include "runner/obstacles/pendulum_motion.h"

#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace Runner::Core {

void PendulumMotion::Describe(Engine::Type<PendulumMotion>& type) {
  type.Field("target", &PendulumMotion::target)
      .Field("oscillateBy", &PendulumMotion::oscillateBy)
      .Field("duration", &PendulumMotion::duration)
      .Field("ease", &PendulumMotion::ease)
      .Field("autoStart", &PendulumMotion::autoStart)
      .Field("rotateMode", &PendulumMotion::rotateMode)
      .Field("loopType", &PendulumMotion::loopType)
      .Action("StartAnimation", &PendulumMotion::StartAnimation);
}

void PendulumMotion::OnStart() {
  if (autoStart) StartAnimation();
}

void PendulumMotion::StartAnimation() {
  Engine::Transform& transform = target->GetTransform();
  transform.SetLocalRotation(Engine::Math::AngleAxis(-oscillateBy, Engine::Vector3(0, 0, 1)));
  // The turn is relative to the tilt just set, so it spans both sides: with oscillateBy 30 it
  // starts at -30 and adds 60 to reach 30.
  Tweening::RotateLocal(*target, transform.Forward() * (2 * oscillateBy), duration, rotateMode)
      .SetRelative()
      .SetBlendable()
      .SetEase(ease)
      .SetLoops(-1, loopType);
}

}  // namespace Runner::Core
