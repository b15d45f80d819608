#pragma once
/// The typewriter's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Typewriter {

/// Registers Typewriter.
void RegisterTypewriterTypes(Engine::TypeRegistry& types);

}  // namespace Typewriter
