/*
 * Each entry raises onTriggerSatisfied directly; this override leaves the remaining amount and the
 * player's units as they are.
 */
#include "arcade_idle/trigger/resource_trigger_instant.h"

namespace ArcadeIdle::Trigger {

void ResourceTriggerInstant::Describe(Engine::Type<ResourceTriggerInstant>& type) { type.Base<ResourceTriggerBase>(); }

void ResourceTriggerInstant::OnPlayerEnter(Player::PlayerStorage& playerStorage) {
  ResourceTriggerBase::OnPlayerEnter(playerStorage);
  onTriggerSatisfied.Raise();
}

}  // namespace ArcadeIdle::Trigger
