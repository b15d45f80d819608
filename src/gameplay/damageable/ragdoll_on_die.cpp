/*
 * Passes the watched OnDie on to the ragdoll while this component is enabled; damageable must be
 * set before OnEnable.
 */
#include "gameplay/damageable/ragdoll_on_die.h"

namespace Skarvel::Damageable {

void RagdollOnDie::Describe(Engine::Type<RagdollOnDie>& type) {
  type.Field("damageable", &RagdollOnDie::damageable).Field("ragdoll", &RagdollOnDie::ragdoll);
}

void RagdollOnDie::OnEnable() { WhileEnabled(damageable->OnDie, &RagdollOnDie::Die); }

void RagdollOnDie::Die() { ragdoll->SetDead(); }

}  // namespace Skarvel::Damageable
