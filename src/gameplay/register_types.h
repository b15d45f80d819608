#pragma once
/// The falling game's content types, registered under the names that scenes and templates use.
#include "engine/scene/type.h"

namespace Skarvel {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Skarvel
