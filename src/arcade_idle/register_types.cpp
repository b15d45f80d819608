#include "arcade_idle/register_types.h"

#include "arcade_idle/stats/stat.h"

namespace ArcadeIdle {

void RegisterTypes(Engine::TypeRegistry& types) { types.Register<Stats::Stat>("Stat"); }

}  // namespace ArcadeIdle
