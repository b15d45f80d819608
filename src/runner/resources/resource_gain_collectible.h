#pragma once
/// ResourceGainCollectible: a pickup that gives its resource once, playing an effect and going away if told to.
#include "engine/scene/assets.h"
#include "runner/resources/resource_gain.h"

namespace Engine {
class SceneObject;
}

namespace Ostwick::Runner {

class ResourceGainCollectible : public ResourceGain {
 public:
  static void Describe(Engine::Type<ResourceGainCollectible>& type);

  /// Where the effect appears; empty: at the pickup.
  Engine::Ref<Engine::SceneObject> effectSpawn;
  bool destroyOnCollect = false;
  /// A particle effect copied once for each collection.
  Engine::Ref<Engine::Template> collectEffect;

  virtual void Collect();
};

}  // namespace Ostwick::Runner
