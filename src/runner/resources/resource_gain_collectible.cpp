/*
 * Plays a pickup's effect and then removes the pickup, each only if set up to; the gain itself is
 * counted by the player, which ResourceTriggerGain calls before Collect.
 */
#include "runner/resources/resource_gain_collectible.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Ostwick::Runner {

void ResourceGainCollectible::Describe(Engine::Type<ResourceGainCollectible>& type) {
  type.Base<ResourceGain>()
      .Field("effectSpawn", &ResourceGainCollectible::effectSpawn)
      .Field("destroyOnCollect", &ResourceGainCollectible::destroyOnCollect)
      .Field("collectEffect", &ResourceGainCollectible::collectEffect)
      .Action("Collect", &ResourceGainCollectible::Collect);
}

void ResourceGainCollectible::Collect() {
  if (collectEffect) {
    // Read before the Destroy below, as the pickup's own transform may be the one used.
    const Engine::Transform& spawn = effectSpawn ? effectSpawn->GetTransform() : GetTransform();
    App().Instantiate(collectEffect->Root(), spawn.Position(), spawn.Rotation());
  }
  if (destroyOnCollect) App().Destroy(GetSceneObject());
}

}  // namespace Ostwick::Runner
