#pragma once
/// LandEntitySaver: keeps the lock state of the land blocks of a LandBlocksEntity.
#include <vector>

#include "arcade_idle/generic/entity_saver.h"
#include "arcade_idle/land/land_entity.h"

namespace ArcadeIdle::Samples {

class LandEntitySaver final : public Generic::EntitySaver<std::vector<Land::LandEntity>> {};

}  // namespace ArcadeIdle::Samples
