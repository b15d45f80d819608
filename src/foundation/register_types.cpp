#include "foundation/register_types.h"

namespace Vexmoor::Utils {

// Curves and tween streams are plain functions, which need no registration.
void RegisterFoundationTypes(Engine::TypeRegistry&) {}

}  // namespace Vexmoor::Utils
