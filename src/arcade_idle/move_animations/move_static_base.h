#pragma once
/// MoveStaticBase: how a transferred unit flies over a fixed time to where its target is when it sets off; the
/// caller destroys the unit when it lands.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::MoveAnimations {

class MoveStaticBase : public Engine::Asset {
 public:
  static void Describe(Engine::Type<MoveStaticBase>& type) { type.Field("duration", &MoveStaticBase::duration); }

  /// Places the unit at source and moves it to target's position of now over duration, with the tweens' default
  /// ease; then runs onComplete. The unit is left where it lands; a unit destroyed on the way ends the flight
  /// without onComplete.
  virtual void DoAnimation(const Engine::Vector3& source, const Engine::Transform& target, Engine::SceneObject& unit,
                           std::function<void()> onComplete = {}) const;

  /// Seconds of the flight.
  float Duration() const { return duration; }

 protected:
  float duration = 1;
};

}  // namespace ArcadeIdle::MoveAnimations
