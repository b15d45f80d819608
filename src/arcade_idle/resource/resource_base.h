#pragma once
/// ResourceBase: the scene object of one resource in the world; growing resources build on it.
#include "arcade_idle/resource/resource_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Resource {

class ResourceBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<ResourceBase>& type) { type.Field("resourceData", &ResourceBase::resourceData); }

  const Engine::Ref<ResourceData>& GetResourceData() const { return resourceData; }

 protected:
  Engine::Ref<ResourceData> resourceData;
};

}  // namespace ArcadeIdle::Resource
