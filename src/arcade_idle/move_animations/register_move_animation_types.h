#pragma once
/// The flight assets of transferred units.
#include "engine/scene/type.h"

namespace ArcadeIdle::MoveAnimations {

/// Registers MoveDynamicBase, MoveDynamicSpread, MoveStaticBase and MoveStaticCurve under their plain class names.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::MoveAnimations
