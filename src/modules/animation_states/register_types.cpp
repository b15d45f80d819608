/*
 * Binds StatePlayer to the name "StatePlayer" in the type registry it is given.
 */
#include "modules/animation_states/register_types.h"

#include "modules/animation_states/state_player.h"

namespace AnimationStates {

void RegisterAnimationStatesTypes(Engine::TypeRegistry& types) { types.Register<StatePlayer>("StatePlayer"); }

}  // namespace AnimationStates
