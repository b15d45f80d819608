/*
 * Binds the controller class to the name under which the type registry knows it.
 */
#include "modules/curved_world/register_types.h"

#include "modules/curved_world/curved_world_controller.h"

namespace CurvedWorld {

void RegisterCurvedWorldTypes(Engine::TypeRegistry& types) {
  types.Register<CurvedWorldController>("CurvedWorldController");
}

}  // namespace CurvedWorld
