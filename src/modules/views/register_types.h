#pragma once
/// The view framework's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Views {

/// Registers View and ProgressIndicator.
void RegisterViewsTypes(Engine::TypeRegistry& types);

}  // namespace Views
