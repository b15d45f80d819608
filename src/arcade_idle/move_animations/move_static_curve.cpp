/*
 * Replaces the straight static flight with two tweens of equal duration that run side by side, one
 * along a bent path and one turning the unit. The path tween carries the callback.
 */
#include "arcade_idle/move_animations/move_static_curve.h"

#include <utility>
#include <vector>

#include "arcade_idle/move_animations/random_rotation.h"
#include "engine/scene/application.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::MoveAnimations {

using Engine::Vector3;

void MoveStaticCurve::DoAnimation(const Vector3& source, const Engine::Transform& target, Engine::SceneObject& unit,
                                  std::function<void()> onComplete) const {
  unit.GetTransform().SetPosition(source);
  const Vector3 end = target.Position();
  Engine::Random& random = unit.GetScene().App().GetRandom();
  const float sideways = random.Range(xMoveRange.x, xMoveRange.y);
  const float up = random.Range(yMoveRange.x, yMoveRange.y);
  // From (0, 0, 0) to (4, 0, 0) with draws of 0.2 and 1.9, the middle is (2.2, 1.9, 0). Sideways
  // means the world's x axis, whatever the direction of flight.
  const Vector3 middle = (source + end) / 2.0f + Vector3(sideways, up, 0);
  const Vector3 angles = SetRandomRotation(unit);
  Tweening::RotateLocal(unit, angles + Vector3(90, 90, 90), duration);
  Tweening::Tween path = Tweening::MovePath(unit, std::vector<Vector3>{middle, end}, duration, 10);
  if (onComplete) path.OnComplete(std::move(onComplete));
}

}  // namespace ArcadeIdle::MoveAnimations
