#pragma once
/// ResourcesEntitySaver: keeps the amounts of the resource storage on its object.
#include <vector>

#include "arcade_idle/generic/entity_saver.h"
#include "arcade_idle/resource/resource_entity.h"

namespace ArcadeIdle::Resource {

class ResourcesEntitySaver final : public Generic::EntitySaver<std::vector<ResourceEntity>> {};

}  // namespace ArcadeIdle::Resource
