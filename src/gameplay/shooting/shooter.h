#pragma once
/// Shooter: one muzzle of the player's weapon, spawning a bullet or a fan of three at its pivot.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/shot_type.h"

namespace Skarvel::Player {

class Shooter final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Shooter>& type);

  /// Where bullets appear.
  Engine::Ref<Engine::SceneObject> shootPivot;
  /// Degrees each side bullet of a spread is turned about world forward.
  float angle = 5;

  /// Copies of shootable (a template's root or a live object, carrying a Shootable) sent along direction, or
  /// along direction and turned by -angle and +angle for a spread. Speed is in units a second, distance in units.
  void Shoot(const Engine::SceneObject& shootable, const Engine::Vector3& direction, float speed, float distance,
             ShotType shotType);

 private:
  void Spawn(const Engine::SceneObject& shootable, const Engine::Vector3& direction, float speed, float distance);
};

}  // namespace Skarvel::Player
