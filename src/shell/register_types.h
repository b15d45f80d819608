#pragma once
/// The game shell's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Ostwick {

/// Registers every component and asset type of the shell under its plain class name.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Ostwick
