#pragma once
/// The injection module's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Injection {

/// Registers SceneContext.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Injection
