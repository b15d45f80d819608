/*
 * Makes the land component types known to the registry in one call, each under a string equal to
 * its class name.
 */
#include "arcade_idle/land/register_land_types.h"

#include "arcade_idle/land/land_block.h"
#include "arcade_idle/land/land_block_path.h"
#include "arcade_idle/land/land_item.h"
#include "arcade_idle/land/land_manager.h"

namespace ArcadeIdle::Land {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<LandItem>("LandItem");
  types.Register<LandBlock>("LandBlock");
  types.Register<LandBlockPath>("LandBlockPath");
  types.Register<LandManager>("LandManager");
}

}  // namespace ArcadeIdle::Land
