#pragma once
/// MoveDynamicBase: how a transferred unit flies at a fixed speed, either chasing a target that may move or to a
/// fixed point; the unit is destroyed when it lands.
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utils/curve.h"

namespace ArcadeIdle::MoveAnimations {

class MoveDynamicBase : public Engine::Asset {
 public:
  /// The progress curve of flights to a fixed point; each rises from 0 at the start to 1 at the end.
  enum class LerpCurve { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

  /// Squared distance to the goal within which a chasing unit lands on the next frame.
  static constexpr float LandingDistanceSquared = 0.1f;

  static void Describe(Engine::Type<MoveDynamicBase>& type);

  /// Places the unit at source and chases target's position plus targetOffset, following it as it moves; on
  /// landing runs onComplete and destroys the unit. A unit whose target is destroyed first is destroyed without
  /// onComplete. The flight ends with the unit.
  virtual void DoAnimation(const Engine::Vector3& source, Engine::Transform& target,
                           const Engine::Vector3& targetOffset, Engine::SceneObject& unit,
                           std::function<void()> onComplete = {}) const;
  /// Flies the unit from source to targetPos in |targetPos - source| / speed seconds along the progress curve,
  /// then runs onComplete and destroys the unit. The flight ends with the unit.
  virtual void DoAnimation(const Engine::Vector3& source, const Engine::Vector3& targetPos, Engine::SceneObject& unit,
                           std::function<void()> onComplete = {}) const;

 protected:
  /// The chosen curve; EaseOut rises as 1 - (1 - x)^power.
  Vexmoor::Utils::Curve ProgressCurve() const;
  /// The chase at speed units a second from wherever the unit is now; its first step is on the next frame.
  static void Chase(Engine::SceneObject& unit, Engine::Transform& target, const Engine::Vector3& targetOffset,
                    float speed, std::function<void()> onComplete);
  /// Flies the unit from from to to over seconds of game time along curve, then lands it.
  static void FlyToPoint(Engine::SceneObject& unit, const Engine::Vector3& from, const Engine::Vector3& to,
                         float seconds, Vexmoor::Utils::Curve curve, std::function<void()> onComplete);

  float _moveSpeed = 20;  ///< Units per second.
  LerpCurve _lerpCurve = LerpCurve::Linear;
  float _easeInOutPower = 1.5f;
};

}  // namespace ArcadeIdle::MoveAnimations

namespace Engine {
template <>
struct EnumNames<ArcadeIdle::MoveAnimations::MoveDynamicBase::LerpCurve> {
  using E = ArcadeIdle::MoveAnimations::MoveDynamicBase::LerpCurve;
  static constexpr std::array<std::pair<E, std::string_view>, 4> values{
      {{E::Linear, "Linear"}, {E::EaseIn, "EaseIn"}, {E::EaseOut, "EaseOut"}, {E::EaseInOut, "EaseInOut"}}};
};
}  // namespace Engine
