/*
 * Makes the waypoint and the search component known to the registry under their class names.
 */
#include "arcade_idle/pathfinding/register_pathfinding_types.h"

#include "arcade_idle/pathfinding/node.h"
#include "arcade_idle/pathfinding/pathfinding.h"

namespace ArcadeIdle::Pathfinding {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Node>("Node");
  types.Register<Pathfinding>("Pathfinding");
}

}  // namespace ArcadeIdle::Pathfinding
