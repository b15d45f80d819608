#pragma once
/// The graphics' component and asset types, under the names content uses.
#include "engine/scene/type.h"

namespace Engine {

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace Engine
