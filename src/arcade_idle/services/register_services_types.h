#pragma once
/// Registers the scene services under their plain class names.
#include "engine/scene/type.h"

namespace ArcadeIdle::Services {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Services
