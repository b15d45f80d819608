/*
 * Keeps the presence flag and raises the satisfaction event. Entering satisfies nothing by itself
 * here; a derived class decides when to call TriggerSatisfied.
 */
#include "arcade_idle/trigger/trigger_base.h"

namespace ArcadeIdle::Trigger {

void TriggerBase::Describe(Engine::Type<TriggerBase>&) {}

void TriggerBase::OnPlayerEnter(Player::PlayerStorage&) {
  if (!_playerInTrigger.Value()) _playerInTrigger.SetValue(true);
}

void TriggerBase::OnPlayerExit(Player::PlayerStorage&) { _playerInTrigger.SetValue(false); }

void TriggerBase::TriggerSatisfied() { onTriggerSatisfied.Raise(); }

}  // namespace ArcadeIdle::Trigger
