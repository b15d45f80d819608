#pragma once
/// MoveDynamicSpread: a dynamic flight that first bursts the unit out around its source, spinning, and then flies
/// it on to its target.
#include <functional>

#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "engine/core/math.h"

namespace ArcadeIdle::MoveAnimations {

class MoveDynamicSpread final : public MoveDynamicBase {
 public:
  static void Describe(Engine::Type<MoveDynamicSpread>& type);

  /// Centre of the burst relative to the source.
  Engine::Vector3 sourceOffset{0, 0, 0};
  float spreadRadius = 1;
  /// Seconds of the burst.
  float spreadDuration = 1;

  /// From where the unit is, it bursts to a random point within spreadRadius of source + sourceOffset over
  /// spreadDuration, then chases target as the base flight does.
  void DoAnimation(const Engine::Vector3& source, Engine::Transform& target, const Engine::Vector3& targetOffset,
                   Engine::SceneObject& unit, std::function<void()> onComplete = {}) const override;
  /// Places the unit at once at a burst point and flies it from there to targetPos over spreadDuration along the
  /// progress curve.
  void DoAnimation(const Engine::Vector3& source, const Engine::Vector3& targetPos, Engine::SceneObject& unit,
                   std::function<void()> onComplete = {}) const override;

 private:
  Engine::Vector3 BurstPoint(Engine::SceneObject& unit, const Engine::Vector3& source) const;
  /// The random rotation, and the turn from it by 90 degrees about each axis over spreadDuration.
  void Spin(Engine::SceneObject& unit) const;
};

}  // namespace ArcadeIdle::MoveAnimations
