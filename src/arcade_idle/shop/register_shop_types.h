#pragma once
/// Registers the shop's item asset, views, controller and saver under their plain class names.
#include "engine/scene/type.h"

namespace ArcadeIdle::Shop {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Shop
