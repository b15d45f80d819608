#pragma once
/// The resource assets, the resource's scene component and the resource storage with its saver.
#include "engine/scene/type.h"

namespace ArcadeIdle::Resource {

/// Registers ResourceData, PlantResourceData, ResourceVisualData, ResourceBase, ResourceStorageBase and
/// ResourcesEntitySaver under their plain class names.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace ArcadeIdle::Resource
