/*
 * Makes SceneContext known to the type registry under its own name.
 */
#include "modules/injection/register_types.h"

#include "modules/injection/scene_context.h"

namespace Injection {

void RegisterTypes(Engine::TypeRegistry& types) { types.Register<SceneContext>("SceneContext"); }

}  // namespace Injection
