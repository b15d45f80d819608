/*
 * Ties the HUD components to the string names under which the registry holds them.
 */
#include "arcade_idle/hud/register_hud_types.h"

#include "arcade_idle/hud/indicator.h"
#include "arcade_idle/hud/player_hud.h"

namespace ArcadeIdle::HUD {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Indicator>("Indicator");
  types.Register<PlayerHud>("PlayerHud");
}

}  // namespace ArcadeIdle::HUD
