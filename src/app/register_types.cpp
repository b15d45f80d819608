#include "app/register_types.h"

#include "modules/injection/register_types.h"

namespace Skarvel::App {

void RegisterTypes(Engine::TypeRegistry& types) { Injection::RegisterTypes(types); }

}  // namespace Skarvel::App
