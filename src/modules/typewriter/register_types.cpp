#include "modules/typewriter/register_types.h"

#include "modules/typewriter/typewriter.h"

namespace Typewriter {

void RegisterTypewriterTypes(Engine::TypeRegistry& types) { types.Register<Typewriter>("Typewriter"); }

}  // namespace Typewriter
