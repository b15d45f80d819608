#pragma once
/// The presentation tweens' and machine animations' content types, registered once per Application.
#include "engine/scene/type.h"

namespace ArcadeIdle::Animation {

/// Registers TweenAnimationJumpAndSettle, ScaleAnimation, ScaleLoop, MachineAnimationBase and ConverterAnimation
/// under their plain class names.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Animation
