#pragma once
/// The types of the arcade-idle sample scene's own components.
#include "engine/scene/type.h"

namespace ArcadeIdle::Samples {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Samples
