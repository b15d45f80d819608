#pragma once
/// IResourceTriggerView: what shows a resource trigger's progress beside it, and brings it to the front while the
/// player stands in the trigger.
#include "arcade_idle/resource/resource_data.h"

namespace ArcadeIdle::Trigger {

class IResourceTriggerView {
 public:
  virtual ~IResourceTriggerView() = default;

  /// Amounts are units of requiredResource.
  virtual void UpdateView(const Resource::ResourceData& requiredResource, float currentRequiredAmount,
                          float totalRequiredAmount) = 0;
  virtual void Focus() = 0;
  virtual void Unfocus() = 0;
  virtual void Hide() = 0;
};

}  // namespace ArcadeIdle::Trigger
