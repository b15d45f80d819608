#pragma once
/// ResourceTriggerGain: gives its player a collectible's gain once, on entering its collider, and collects it.
#include "engine/core/event.h"
#include "runner/resources/resource_gain_collectible.h"
#include "runner/resources/resource_sensor_base.h"

namespace Ostwick::Runner {

class ResourceTriggerGain final : public ResourceSensorBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerGain>& type) { type.Base<ResourceSensorBase>(); }

  /// Raised after the collectible has been collected.
  Engine::Event<ResourceGainCollectible&> onResourceGained;

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Ostwick::Runner
