/*
 * Destroys the whole scene object, not just this component, on the watched OnDie; damageable must
 * be set before OnEnable.
 */
#include "gameplay/damageable/destroy_on_die.h"

#include "engine/scene/application.h"

namespace Skarvel::Damageable {

void DestroyOnDie::Describe(Engine::Type<DestroyOnDie>& type) { type.Field("damageable", &DestroyOnDie::damageable); }

void DestroyOnDie::OnEnable() { WhileEnabled(damageable->OnDie, &DestroyOnDie::Die); }

void DestroyOnDie::Die() { App().Destroy(GetSceneObject()); }

}  // namespace Skarvel::Damageable
