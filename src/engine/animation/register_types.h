#pragma once
/// The animation library's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Engine {

/// Registers AnimationClip, AnimatorController and Animator.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Engine
