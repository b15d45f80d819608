/*
 * Adds a random burst and a spin to both flights of the base class. Towards an object, the burst
 * is a tween whose completion starts the base chase; towards a fixed point, the unit is put on the
 * burst point and a single curved flight leaves from there. Landing, with its callback and the
 * unit's destruction, stays with the base class.
 */
#include "arcade_idle/move_animations/move_dynamic_spread.h"

#include <utility>

#include "arcade_idle/move_animations/random_rotation.h"
#include "engine/scene/application.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::MoveAnimations {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

void MoveDynamicSpread::Describe(Engine::Type<MoveDynamicSpread>& type) {
  type.Base<MoveDynamicBase>()
      .Field("sourceOffset", &MoveDynamicSpread::sourceOffset)
      .Field("spreadRadius", &MoveDynamicSpread::spreadRadius)
      .Field("spreadDuration", &MoveDynamicSpread::spreadDuration);
}

Vector3 MoveDynamicSpread::BurstPoint(SceneObject& unit, const Vector3& source) const {
  return source + sourceOffset + unit.GetScene().App().GetRandom().InsideUnitSphere() * spreadRadius;
}

void MoveDynamicSpread::Spin(SceneObject& unit) const {
  const Vector3 angles = SetRandomRotation(unit);
  // Starting angles of (10, -30, 0) turn to (100, 60, 90).
  Tweening::RotateLocal(unit, angles + Vector3(90, 90, 90), spreadDuration);
}

void MoveDynamicSpread::DoAnimation(const Vector3& source, Engine::Transform& target, const Vector3& targetOffset,
                                    SceneObject& unit, std::function<void()> onComplete) const {
  Spin(unit);
  // The lambda runs after the burst, so it holds references and a copy of the speed instead of
  // pointing at this asset.
  Tweening::Move(unit, BurstPoint(unit, source), spreadDuration)
      .OnComplete([unit = Ref<SceneObject>(unit), target = Ref<SceneObject>(target.GetSceneObject()), targetOffset,
                   speed = _moveSpeed, onComplete = std::move(onComplete)] {
        if (!unit) return;
        // The target may go during the burst; the unit is then destroyed without onComplete, as in
        // the chase.
        if (!target || target->IsDestroying()) {
          unit->GetScene().App().Destroy(*unit);
          return;
        }
        Chase(*unit, target->GetTransform(), targetOffset, speed, onComplete);
      });
}

void MoveDynamicSpread::DoAnimation(const Vector3& source, const Vector3& targetPos, SceneObject& unit,
                                    std::function<void()> onComplete) const {
  // Drawn once and kept, because each call draws a new point and the flight must start where the
  // unit was placed.
  const Vector3 burst = BurstPoint(unit, source);
  unit.GetTransform().SetPosition(burst);
  Spin(unit);
  FlyToPoint(unit, burst, targetPos, spreadDuration, ProgressCurve(), std::move(onComplete));
}

}  // namespace ArcadeIdle::MoveAnimations
