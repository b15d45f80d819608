/*
 * Logs a message that begins with its object's name when it is created.
 */
#include "shell/game/vexmoor_extra_init.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Ostwick {

void VexmoorExtraInit::OnCreate() { Engine::Log::Info("{}Remove this component", GetSceneObject().Name()); }

}  // namespace Ostwick
