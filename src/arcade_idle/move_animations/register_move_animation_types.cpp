/*
 * Makes the flight assets known to the registry, each base class ahead of the one derived from it;
 * the derived MoveDynamicSpread and MoveStaticCurve name their base in their own Describe.
 */
#include "arcade_idle/move_animations/register_move_animation_types.h"

#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "arcade_idle/move_animations/move_dynamic_spread.h"
#include "arcade_idle/move_animations/move_static_base.h"
#include "arcade_idle/move_animations/move_static_curve.h"

namespace ArcadeIdle::MoveAnimations {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<MoveDynamicBase>("MoveDynamicBase");
  types.Register<MoveDynamicSpread>("MoveDynamicSpread");
  types.Register<MoveStaticBase>("MoveStaticBase");
  types.Register<MoveStaticCurve>("MoveStaticCurve");
}

}  // namespace ArcadeIdle::MoveAnimations
