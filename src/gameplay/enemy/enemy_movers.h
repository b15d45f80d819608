#pragma once
/// IEnemyMover and its two kinds: how a drone turns and which point it heads for while following a target.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Skarvel::Enemy {

class IEnemyMover {
 public:
  virtual ~IEnemyMover() = default;
  virtual void PerformRotation(const Engine::Transform& target) = 0;
  /// World space.
  virtual Engine::Vector3 GetTargetPosition(const Engine::Transform& target) = 0;
};

/// Flies at its own height: heads for the target's position at the drone's own y, facing it.
class HorizontalMover final : public Engine::Component, public IEnemyMover {
 public:
  static void Describe(Engine::Type<HorizontalMover>& type);

  void PerformRotation(const Engine::Transform& target) override;
  Engine::Vector3 GetTargetPosition(const Engine::Transform& target) override;
};

/// Flies straight at the target's position; when allowed, turns to face it at its own height.
class PlanarMover final : public Engine::Component, public IEnemyMover {
 public:
  static void Describe(Engine::Type<PlanarMover>& type);

  bool allowRotation = true;

  void PerformRotation(const Engine::Transform& target) override;
  Engine::Vector3 GetTargetPosition(const Engine::Transform& target) override;
};

}  // namespace Skarvel::Enemy
