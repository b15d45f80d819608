/*
 * Ties six resource types to the string names under which the registry knows them. The names are
 * literals, so renaming a class leaves its registered name as it was. The growable plant
 * components are not registered by this function.
 */
#include "arcade_idle/resource/register_resource_types.h"

#include "arcade_idle/resource/plant_resource_data.h"
#include "arcade_idle/resource/resource_base.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/resource/resource_storage_base.h"
#include "arcade_idle/resource/resource_visual_data.h"
#include "arcade_idle/resource/resources_entity_saver.h"

namespace ArcadeIdle::Resource {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<ResourceData>("ResourceData");
  types.Register<PlantResourceData>("PlantResourceData");
  types.Register<ResourceVisualData>("ResourceVisualData");
  types.Register<ResourceBase>("ResourceBase");
  types.Register<ResourceStorageBase>("ResourceStorageBase");
  types.Register<ResourcesEntitySaver>("ResourcesEntitySaver");
}

}  // namespace ArcadeIdle::Resource
