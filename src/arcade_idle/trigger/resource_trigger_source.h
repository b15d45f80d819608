#pragma once
/// ResourceTriggerSource: a zone that flies units of a resource to the player on every entry.
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/trigger/trigger_base.h"
#include "engine/core/ref.h"

namespace ArcadeIdle::Trigger {

class ResourceTriggerSource : public TriggerBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerSource>& type);

  /// Units given per entry.
  int value = 0;
  Engine::Ref<Resource::ResourceData> resource;

  void OnPlayerEnter(Player::PlayerStorage& playerStorage) override;
};

}  // namespace ArcadeIdle::Trigger
