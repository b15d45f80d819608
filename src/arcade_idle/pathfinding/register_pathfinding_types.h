#pragma once
/// Registers the waypoint graph's node and search components.
#include "engine/scene/type.h"

namespace ArcadeIdle::Pathfinding {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Pathfinding
