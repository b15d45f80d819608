#include "arcade_idle/resource/resource_revivable.h"

#include "engine/scene/application.h"

namespace ArcadeIdle::Resource {

void ResourceRevivable::Describe(Engine::Type<ResourceRevivable>& type) {
  type.Base<ResourceGrowable>().Field("reviveAfter", &ResourceRevivable::reviveAfter);
}

void ResourceRevivable::ResourceComplete() {
  ResourceGrowable::ResourceComplete();
  // The timer is the plant's own, so it ends with the plant's object.
  App().GetScheduler().After(GetSceneObject(), reviveAfter, [self = Engine::Ref<ResourceRevivable>(this)] {
    if (self) self->SetGrowth(1, true);
  });
}

}  // namespace ArcadeIdle::Resource
