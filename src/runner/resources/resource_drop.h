#pragma once
/// ResourceDrop: an amount of a resource that a runner loses on the collider it is on, once on contact or per
/// second while it stays, up to a most in all.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "runner/resources/resource_data.h"

namespace Ostwick::Runner {

class ResourceDrop : public Engine::Component {
 public:
  static void Describe(Engine::Type<ResourceDrop>& type) {
    type.Field("resourceData", &ResourceDrop::resourceData)
        .Field("drop", &ResourceDrop::drop)
        .Field("maxDrop", &ResourceDrop::maxDrop);
  }

  Engine::Ref<Runner::ResourceData> resourceData;
  /// For continuous drops, it represents drops per second.
  float drop = 0;
  /// For continuous drops, what is the maximum amount of drop. At or below 0 in content: drop. A continuous drop
  /// counts it down as it takes.
  float maxDrop = 0;
  /// Raised when a contact drop has been taken.
  Engine::Event<> onResourceDropped;

  const Engine::Ref<Runner::ResourceData>& GetResourceData() const { return resourceData; }
  float Drop() const { return drop; }
  float MaxDrop() const { return maxDrop; }
  void SetMaxDrop(float value) { maxDrop = value; }

 private:
  void OnLoaded() override {
    if (maxDrop <= 0) maxDrop = drop;
  }
};

}  // namespace Ostwick::Runner
