#pragma once
/// The foundation library's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Vexmoor::Utils {

/// Registers every component and asset type of the foundation library under its plain class name.
void RegisterFoundationTypes(Engine::TypeRegistry& types);

}  // namespace Vexmoor::Utils
