#pragma once
/// The runner toolkit's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Ostwick::Runner {

/// Registers every component and asset type of the runner toolkit under its plain class name.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Ostwick::Runner
