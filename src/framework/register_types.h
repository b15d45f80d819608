#pragma once
/// The framework's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Vexmoor {

/// Registers every component and asset type of the framework under its plain class name.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Vexmoor
