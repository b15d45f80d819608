/*
 * Raises the satisfaction within the enter call itself, once the base has set the presence flag.
 */
#include "arcade_idle/trigger/trigger_instant_satisfy.h"

namespace ArcadeIdle::Trigger {

void TriggerInstantSatisfy::OnPlayerEnter(Player::PlayerStorage& playerStorage) {
  TriggerBase::OnPlayerEnter(playerStorage);
  TriggerSatisfied();
}

}  // namespace ArcadeIdle::Trigger
