#pragma once
/// The list of every type that content may name, layer by layer.
#include "engine/scene/type.h"

namespace Skarvel::App {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Skarvel::App
