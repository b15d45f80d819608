/*
 * Enters three animation content types in the caller's registry, each under a name that matches
 * its C++ class name.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Register<AnimationClip>("AnimationClip");
  types.Register<AnimatorController>("AnimatorController");
  types.Register<Animator>("Animator");
}

}  // namespace Engine
