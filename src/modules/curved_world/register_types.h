#pragma once
/// The curved-world module's content types, registered once per Application.
#include "engine/scene/type.h"

namespace CurvedWorld {

/// Registers CurvedWorldController.
void RegisterCurvedWorldTypes(Engine::TypeRegistry& types);

}  // namespace CurvedWorld
