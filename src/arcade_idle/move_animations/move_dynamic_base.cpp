/*
 * Moves a unit either after an object that may move or along a curve between two fixed points. The
 * chase is a coroutine started on the unit, which works out its goal anew each frame; the fixed
 * flight is a tween from 0 to 1 subscribed on the unit. Both finish in Land, which runs the
 * caller's callback before destroying the unit. The DoAnimation overloads choose the flight and
 * derive its speed or duration from the asset's fields.
 */
#include "arcade_idle/move_animations/move_dynamic_base.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/routine.h"
#include "engine/scene/application.h"
#include "foundation/utils/custom_observable.h"
#include "foundation/utils/lerp_curves.h"

namespace ArcadeIdle::MoveAnimations {

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

void Land(const Ref<SceneObject>& unit, const std::function<void()>& onComplete) {
  // The unit goes even when the caller's landing action throws.
  if (onComplete) Engine::Guarded(*unit, onComplete, "landing");
  // Tested after the callback, which may itself have got rid of the unit.
  if (unit) unit->GetScene().App().Destroy(*unit);
}

// An object already being destroyed counts as gone even while its reference is still set.
bool Gone(const Ref<SceneObject>& object) { return !object || object->IsDestroying(); }

/// One step a frame; the scheduler ends it with the unit.
Engine::Routine ChaseRoutine(Ref<SceneObject> unit, Ref<SceneObject> target, Vector3 targetOffset, float speed,
                             std::function<void()> onComplete, const Engine::Time* time) {
  // Infinity fails the landing test on the first pass, so even a unit that starts on its goal
  // takes one step before it lands.
  float lastSquared = std::numeric_limits<float>::infinity();
  while (true) {
    co_await Engine::NextFrame{};
    if (Gone(unit)) co_return;
    if (Gone(target)) {
      unit->GetScene().App().Destroy(*unit);
      co_return;
    }
    // This is the distance left after the previous frame's step, so the unit spends a frame near
    // its goal before landing, even if the target has moved since. With 0.3 units left the square
    // is 0.09 and it lands; with 0.4 it is 0.16 and it flies on.
    if (lastSquared <= MoveDynamicBase::LandingDistanceSquared) {
      Land(unit, onComplete);
      co_return;
    }
    Engine::Transform& transform = unit->GetTransform();
    const Vector3 goal = target->GetTransform().Position() + targetOffset;
    const Vector3 toGoal = goal - transform.Position();
    const float distance = glm::length(toGoal);
    // At speed 20 and a frame of 0.02 seconds, step is 0.4: a unit 2 away covers a fifth of the
    // way, one 0.3 away is put on the goal. A distance of 0 also takes the goal branch, which
    // avoids dividing by it.
    const float step = speed * time->DeltaTime();
    // A unit never passes its goal.
    transform.SetPosition(distance <= step ? goal : transform.Position() + toGoal * (step / distance));
    const Vector3 left = goal - transform.Position();
    lastSquared = glm::dot(left, left);
  }
}

}  // namespace

void MoveDynamicBase::Describe(Engine::Type<MoveDynamicBase>& type) {
  type.Field("_moveSpeed", &MoveDynamicBase::_moveSpeed)
      .Field("_lerpCurve", &MoveDynamicBase::_lerpCurve)
      .Field("_easeInOutPower", &MoveDynamicBase::_easeInOutPower);
}

Vexmoor::Utils::Curve MoveDynamicBase::ProgressCurve() const {
  namespace LerpCurves = Vexmoor::Utils::LerpCurves;
  switch (_lerpCurve) {
    case LerpCurve::EaseIn: return LerpCurves::EaseIn(0, 1, _easeInOutPower);
    // With power 2, halfway through the time gives 1 - 0.25 = 0.75 of the way.
    case LerpCurve::EaseOut:
      // The library's EaseOut falls from 1 to 0; a flight rises.
      return [power = _easeInOutPower](float x) { return 1.0f - std::pow(1.0f - x, power); };
    case LerpCurve::EaseInOut: return LerpCurves::EaseInOut(_easeInOutPower);
    case LerpCurve::Linear: break;
  }
  // Linear ends up here, as does any value outside the enum.
  return [](float x) { return x; };
}

void MoveDynamicBase::Chase(SceneObject& unit, Engine::Transform& target, const Vector3& targetOffset, float speed,
                            std::function<void()> onComplete) {
  Engine::Application& app = unit.GetScene().App();
  // The routine outlives this call, so it takes its arguments by value; the clock goes in as a
  // pointer because DeltaTime has to be read afresh each frame.
  app.GetScheduler().Start(unit, ChaseRoutine(Ref<SceneObject>(unit), Ref<SceneObject>(target.GetSceneObject()),
                                              targetOffset, speed, std::move(onComplete), &app.GetTime()));
}

void MoveDynamicBase::FlyToPoint(SceneObject& unit, const Vector3& from, const Vector3& to, float seconds,
                                 Vexmoor::Utils::Curve curve, std::function<void()> onComplete) {
  const Vector3 travel = to - from;
  // Captured by both lambdas below, which run after this function has returned.
  Ref<SceneObject> held(unit);
  Vexmoor::Utils::CustomObservable::Tween(0, 1, seconds, std::move(curve))
      .Subscribe(
          unit, [held, from, travel](float x) { held->GetTransform().SetPosition(from + travel * x); },
          [held, onComplete = std::move(onComplete)] { Land(held, onComplete); });
}

void MoveDynamicBase::DoAnimation(const Vector3& source, Engine::Transform& target, const Vector3& targetOffset,
                                  SceneObject& unit, std::function<void()> onComplete) const {
  unit.GetTransform().SetPosition(source);
  Chase(unit, target, targetOffset, _moveSpeed, std::move(onComplete));
}

void MoveDynamicBase::DoAnimation(const Vector3& source, const Vector3& targetPos, SceneObject& unit,
                                  std::function<void()> onComplete) const {
  // At the default speed of 20, 10 units take 0.5 seconds. The zero case also keeps 0 / 0 out when
  // the speed is 0.
  const float length = glm::length(targetPos - source);
  // A flight that has nowhere to go lands at once, whatever the speed.
  const float seconds = length == 0 ? 0.0f : length / _moveSpeed;
  FlyToPoint(unit, source, targetPos, seconds, ProgressCurve(), std::move(onComplete));
}

}  // namespace ArcadeIdle::MoveAnimations
