#pragma once
/// The arcade-idle framework's content types, registered once per Application.
#include "engine/scene/type.h"

namespace ArcadeIdle {

/// Registers every component and asset type of the arcade-idle framework under its plain class name.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle
