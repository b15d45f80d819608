#pragma once
/// RagdollOnDie: turns the character's body into a ragdoll when the health it watches runs out.
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"
#include "shell/ragdoll/player_ragdoll.h"

namespace Skarvel::Damageable {

class RagdollOnDie final : public Engine::Component {
 public:
  static void Describe(Engine::Type<RagdollOnDie>& type);

  Engine::Ref<Damageable> damageable;
  Engine::Ref<Ostwick::PlayerRagdoll> ragdoll;

 private:
  void OnEnable() override;
  void Die();
};

}  // namespace Skarvel::Damageable
