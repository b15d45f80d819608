#pragma once
/// StatsHolderSaver: keeps the values of the stats of the StatsHolder beside it.
#include <vector>

#include "arcade_idle/generic/entity_saver.h"
#include "arcade_idle/stats/stat_entity.h"

namespace ArcadeIdle::Stats {

class StatsHolderSaver final : public Generic::EntitySaver<std::vector<StatEntity>> {};

}  // namespace ArcadeIdle::Stats
