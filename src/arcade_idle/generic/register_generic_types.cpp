/*
 * Adds component types to the registry it is handed and keeps nothing itself; TimerEntitySaver
 * lives in the Global namespace, which its registered name leaves out.
 */
#include "arcade_idle/generic/register_generic_types.h"

#include "arcade_idle/generic/resource_trigger_entity.h"
#include "arcade_idle/generic/resource_trigger_entity_saver.h"
#include "arcade_idle/generic/timer_entity_saver.h"

namespace ArcadeIdle::Generic {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<ResourceTriggerEntity>("ResourceTriggerEntity");
  types.Register<ResourceTriggerEntitySaver>("ResourceTriggerEntitySaver");
  types.Register<Global::TimerEntitySaver>("TimerEntitySaver");
}

}  // namespace ArcadeIdle::Generic
