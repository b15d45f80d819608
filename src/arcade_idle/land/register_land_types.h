#pragma once
/// Registers the land blocks, land items and the land manager.
#include "engine/scene/type.h"

namespace ArcadeIdle::Land {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Land
