#pragma once
/// ResourceCluster: marks the object whose growable resources belong to a tile.
#include "engine/scene/component.h"

namespace ArcadeIdle::Tile {

class ResourceCluster final : public Engine::Component {};

}  // namespace ArcadeIdle::Tile
