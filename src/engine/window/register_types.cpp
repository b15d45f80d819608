/*
 * Registers nothing and leaves the registry it is given untouched.
 */
#include "engine/window/register_types.h"

namespace Engine {

void RegisterWindowTypes(TypeRegistry&) {}

}  // namespace Engine
