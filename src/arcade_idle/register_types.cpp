#include "arcade_idle/register_types.h"

#include "arcade_idle/animation/register_animation_types.h"
#include "arcade_idle/hud/register_hud_types.h"
#include "arcade_idle/stats/stat.h"

namespace ArcadeIdle {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Stats::Stat>("Stat");
  HUD::RegisterTypes(types);
  Animation::RegisterTypes(types);
}

}  // namespace ArcadeIdle
