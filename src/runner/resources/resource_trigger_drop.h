#pragma once
/// ResourceTriggerDrop: takes a drop's whole amount from its player once, on entering the drop's collider.
#include "runner/resources/resource_sensor_base.h"

namespace Ostwick::Runner {

class ResourceTriggerDrop final : public ResourceSensorBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerDrop>& type) { type.Base<ResourceSensorBase>(); }

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Ostwick::Runner
