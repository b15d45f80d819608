#pragma once
/// DestroyOnDie: removes its object when the health it watches runs out.
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"

namespace Skarvel::Damageable {

class DestroyOnDie final : public Engine::Component {
 public:
  static void Describe(Engine::Type<DestroyOnDie>& type);

  Engine::Ref<Damageable> damageable;

 private:
  void OnEnable() override;
  void Die();
};

}  // namespace Skarvel::Damageable
