#pragma once
/// The window's types for content: it has none, as the window is made by the program, not by scenes.
#include "engine/scene/type.h"

namespace Engine {

void RegisterWindowTypes(TypeRegistry& types);

}  // namespace Engine
