/*
 * Every entry asks the entering storage to fetch the set number of units from this zone's
 * position. No stock is counted down here, so leaving and entering again gives the same amount.
 */
#include "arcade_idle/trigger/resource_trigger_source.h"

#include "arcade_idle/player/player_storage.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Trigger {

void ResourceTriggerSource::Describe(Engine::Type<ResourceTriggerSource>& type) {
  type.Base<TriggerBase>()
      .Field("value", &ResourceTriggerSource::value)
      .Field("resource", &ResourceTriggerSource::resource);
}

void ResourceTriggerSource::OnPlayerEnter(Player::PlayerStorage& playerStorage) {
  TriggerBase::OnPlayerEnter(playerStorage);
  playerStorage.GetResourceFromTarget(*resource, GetTransform().Position(), static_cast<float>(value));
}

}  // namespace ArcadeIdle::Trigger
