#pragma once
/// ResourceTriggerInstant: a resource trigger satisfied by every entry, taking nothing.
#include "arcade_idle/trigger/resource_trigger_base.h"

namespace ArcadeIdle::Trigger {

class ResourceTriggerInstant : public ResourceTriggerBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerInstant>& type);

  void OnPlayerEnter(Player::PlayerStorage& playerStorage) override;
};

}  // namespace ArcadeIdle::Trigger
