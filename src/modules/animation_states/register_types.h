#pragma once
/// The animation-state module's content types, registered once per Application.
#include "engine/scene/type.h"

namespace AnimationStates {

/// Registers StatePlayer.
void RegisterAnimationStatesTypes(Engine::TypeRegistry& types);

}  // namespace AnimationStates
