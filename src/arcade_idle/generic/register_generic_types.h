#pragma once
/// The persistence types of the framework that stand on no single area: the resource-trigger group and its saver,
/// and the timer saver.
#include "engine/scene/type.h"

namespace ArcadeIdle::Generic {

/// Registers ResourceTriggerEntity, ResourceTriggerEntitySaver and TimerEntitySaver under their plain class names.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Generic
