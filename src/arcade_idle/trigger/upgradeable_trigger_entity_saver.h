#pragma once
/// UpgradeableTriggerEntitySaver: keeps the level of the TriggeredUpgradeable beside it.
#include "arcade_idle/generic/entity_saver.h"
#include "arcade_idle/trigger/upgrade_entity.h"

namespace ArcadeIdle::Trigger {

class UpgradeableTriggerEntitySaver final : public Generic::EntitySaver<UpgradeEntity> {};

}  // namespace ArcadeIdle::Trigger
