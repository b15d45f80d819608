#pragma once
/// ResourceTriggerEntitySaver: keeps the progress of the resource triggers of a ResourceTriggerEntity.
#include <vector>

#include "arcade_idle/generic/entity_saver.h"
#include "arcade_idle/trigger/trigger_entity.h"

namespace ArcadeIdle::Generic {

class ResourceTriggerEntitySaver final : public EntitySaver<std::vector<Trigger::TriggerEntity>> {};

}  // namespace ArcadeIdle::Generic
