#include "app/register_types.h"

namespace Skarvel::App {

void RegisterTypes(Engine::TypeRegistry& types) { (void)types; }

}  // namespace Skarvel::App
