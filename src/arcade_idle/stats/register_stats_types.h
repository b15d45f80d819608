#pragma once
/// Registers the stats holder, its saver and rows, and the currency providers under their plain class names.
#include "engine/scene/type.h"

namespace ArcadeIdle::Stats {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Stats
