#pragma once
/// MoveStaticCurve: a static flight along an arc through a random point above the middle of the way, spinning.
#include <functional>

#include "arcade_idle/move_animations/move_static_base.h"
#include "engine/core/math.h"

namespace ArcadeIdle::MoveAnimations {

class MoveStaticCurve final : public MoveStaticBase {
 public:
  static void Describe(Engine::Type<MoveStaticCurve>& type) {
    type.Base<MoveStaticBase>()
        .Field("xMoveRange", &MoveStaticCurve::xMoveRange)
        .Field("yMoveRange", &MoveStaticCurve::yMoveRange);
  }

  /// Sideways offset range of the arc's middle point.
  Engine::Vector2 xMoveRange{-0.5f, 0.5f};
  /// Height offset range of the arc's middle point.
  Engine::Vector2 yMoveRange{1.8f, 2.0f};

  void DoAnimation(const Engine::Vector3& source, const Engine::Transform& target, Engine::SceneObject& unit,
                   std::function<void()> onComplete = {}) const override;
};

}  // namespace ArcadeIdle::MoveAnimations
