/*
 * Pairs each animation class with the string that stands for it in content, leaving out the
 * differing namespaces.
 */
#include "arcade_idle/animation/register_animation_types.h"

#include "arcade_idle/animation/converter_animation.h"
#include "arcade_idle/animation/machine_animation_base.h"
#include "arcade_idle/animation/scale_animation.h"
#include "arcade_idle/animation/scale_loop.h"
#include "arcade_idle/animation/tween_animation_jump_and_settle.h"

namespace ArcadeIdle::Animation {

void RegisterTypes(Engine::TypeRegistry& types) {
  // The names are literals, not derived from the classes, so renaming a class in code leaves its
  // content name unchanged.
  types.Register<Helper::TweenAnimationJumpAndSettle>("TweenAnimationJumpAndSettle");
  types.Register<Helper::ScaleAnimation>("ScaleAnimation");
  types.Register<Helper::ScaleLoop>("ScaleLoop");
  types.Register<Project::Scripts::Project::Generic::MachineAnimationBase>("MachineAnimationBase");
  types.Register<Project::Scripts::Project::Generic::ConverterAnimation>("ConverterAnimation");
}

}  // namespace ArcadeIdle::Animation
