#pragma once
/// Registers the cost tables and cost calculators under their plain class names.
#include "engine/scene/type.h"

namespace ArcadeIdle::Economy {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Economy
