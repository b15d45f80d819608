#pragma once
/// Damageable: the health of the player or of a drone; hits lower it, listeners show them and react to death.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Skarvel::Damageable {

class Damageable final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Damageable>& type);

  /// Full health, in hit points.
  float health = 1;

  /// Raised with the new fill after every hit that counts.
  Engine::Event<float> OnHealthModify;
  /// Raised at most once, after the OnHealthModify of the hit that kills.
  Engine::Event<> OnDie;

  /// Lowers the health by hitPoint (a negative amount heals, without limit); nothing once the health is at or
  /// below 0.
  void TakeDamage(float hitPoint);
  /// The current health as a share of full health; may go below 0.
  float HealthFill() const { return _currentHealth / health; }

 private:
  void OnCreate() override;

  float _currentHealth = 0;
};

}  // namespace Skarvel::Damageable
