#pragma once
/// ResourceTriggerDropContinuous: takes a drop from its player at its rate per second, on every physics step spent
/// in the drop's collider, until the drop's most is spent. One drop is active at a time: the one entered last,
/// unless an active one is closer.
#include "engine/core/event.h"
#include "runner/resources/resource_drop.h"
#include "runner/resources/resource_sensor_base.h"

namespace Ostwick::Runner {

class ResourceTriggerDropContinuous final : public ResourceSensorBase {
 public:
  static void Describe(Engine::Type<ResourceTriggerDropContinuous>& type) { type.Base<ResourceSensorBase>(); }

  Engine::Event<ResourceDrop&> onDropStart;
  Engine::Event<ResourceDrop&> onDropping;
  /// Raised when the active drop is spent or another one takes its place.
  Engine::Event<ResourceDrop&> onDropEnd;

  const Engine::Ref<ResourceDrop>& ActiveResourceDrop() const { return _activeResourceDrop; }

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerStay(Engine::Collider& other) override;

  Engine::Ref<ResourceDrop> _activeResourceDrop;
};

}  // namespace Ostwick::Runner
