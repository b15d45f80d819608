#pragma once
/// ResourceEntity: one stored amount of a storage, keyed by the resource's id.
#include "engine/scene/type.h"

namespace ArcadeIdle::Resource {

struct ResourceEntity {
  static void Describe(Engine::Type<ResourceEntity>& type) {
    type.Field("resourceId", &ResourceEntity::resourceId).Field("amount", &ResourceEntity::amount);
  }

  ResourceEntity() = default;
  ResourceEntity(int resourceId_, float amount_) : resourceId(resourceId_), amount(amount_) {}

  int resourceId = 0;
  float amount = 0;

  friend bool operator==(const ResourceEntity&, const ResourceEntity&) = default;
};

}  // namespace ArcadeIdle::Resource
