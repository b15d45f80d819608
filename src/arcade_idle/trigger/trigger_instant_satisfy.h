#pragma once
/// TriggerInstantSatisfy: a zone that is satisfied each time the player enters it.
#include "arcade_idle/trigger/trigger_base.h"

namespace ArcadeIdle::Trigger {

class TriggerInstantSatisfy : public TriggerBase {
 public:
  static void Describe(Engine::Type<TriggerInstantSatisfy>& type) { type.Base<TriggerBase>(); }

  void OnPlayerEnter(Player::PlayerStorage& playerStorage) override;
};

}  // namespace ArcadeIdle::Trigger
