#pragma once
/// The HUD pointer's content types, registered once per Application.
#include "engine/scene/type.h"

namespace ArcadeIdle::HUD {

/// Registers Indicator and PlayerHud under their plain class names.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::HUD
