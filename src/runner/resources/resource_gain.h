#pragma once
/// ResourceGain: an amount of a resource that a runner gains from the collider it is on.
#include "engine/scene/component.h"
#include "runner/resources/resource_data.h"

namespace Ostwick::Runner {

class ResourceGain : public Engine::Component {
 public:
  static void Describe(Engine::Type<ResourceGain>& type) {
    type.Field("resourceData", &ResourceGain::resourceData).Field("gain", &ResourceGain::gain);
  }

  Engine::Ref<Runner::ResourceData> resourceData;
  /// For continuous gains, it represents gain per second.
  float gain = 0;

  const Engine::Ref<Runner::ResourceData>& GetResourceData() const { return resourceData; }
  float Gain() const { return gain; }
};

}  // namespace Ostwick::Runner
