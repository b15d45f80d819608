#include "gameplay/damageable/damageable.h"

#include "engine/core/guard.h"

namespace Skarvel::Damageable {

void Damageable::Describe(Engine::Type<Damageable>& type) { type.Field("health", &Damageable::health); }

void Damageable::OnCreate() { _currentHealth = health; }

void Damageable::TakeDamage(float hitPoint) {
  if (_currentHealth <= 0) return;
  _currentHealth -= hitPoint;
  // A listener that throws is logged; the others, and the death, still follow.
  Engine::Guarded(
      *this, [&] { OnHealthModify.Raise(_currentHealth / health); }, "OnHealthModify");
  if (_currentHealth <= 0)
    Engine::Guarded(
        *this, [&] { OnDie.Raise(); }, "OnDie");
}

}  // namespace Skarvel::Damageable
