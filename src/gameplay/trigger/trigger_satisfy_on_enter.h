#pragma once
/// TriggerSatisfyOnEnter: the zone of a gate or of the win line: satisfied the moment the player enters it, with
/// the player's pass feedback.
#include "arcade_idle/trigger/trigger_base.h"
#include "gameplay/player/player_feedbacks.h"

namespace Skarvel::Trigger {

class TriggerSatisfyOnEnter final : public ArcadeIdle::Trigger::TriggerBase {
 public:
  static void Describe(Engine::Type<TriggerSatisfyOnEnter>& type);

  void OnPlayerEnter(ArcadeIdle::Player::PlayerStorage& playerStorage) override;

 private:
  Engine::Ref<Player::PlayerFeedbacks> _playerFeedbacks;
};

}  // namespace Skarvel::Trigger
