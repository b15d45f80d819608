/*
 * Turns the player's entry into satisfaction of the trigger: the base handles the entry first,
 * then the feedbacks play, and TriggerSatisfied comes last.
 */
#include "gameplay/trigger/trigger_satisfy_on_enter.h"

namespace Skarvel::Trigger {

void TriggerSatisfyOnEnter::Describe(Engine::Type<TriggerSatisfyOnEnter>& type) {
  type.Base<ArcadeIdle::Trigger::TriggerBase>().Inject(&TriggerSatisfyOnEnter::_playerFeedbacks);
}

void TriggerSatisfyOnEnter::OnPlayerEnter(ArcadeIdle::Player::PlayerStorage& playerStorage) {
  TriggerBase::OnPlayerEnter(playerStorage);
  _playerFeedbacks->PlayTriggerFeedbacks();
  TriggerSatisfied();
}

}  // namespace Skarvel::Trigger
