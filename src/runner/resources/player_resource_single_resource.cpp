/*
 * Adds and subtracts every kind's amounts in one shared float, then reports the new total under
 * the kind that changed it last.
 */
#include "runner/resources/player_resource_single_resource.h"

#include <cmath>

#include "runner/resources/resource_drop.h"
#include "runner/resources/resource_gain.h"

namespace Ostwick::Runner {

// 2.1 gives 3, and -0.5 gives 0.
int PlayerResource_SingleResource::CurrentValueInt() const { return static_cast<int>(std::ceil(_currentValueFloat)); }

void PlayerResource_SingleResource::GainResource(const ResourceGain& gain) {
  _currentValueFloat += gain.Gain();
  Raise(gain.GetResourceData());
}

void PlayerResource_SingleResource::DropResource(const ResourceDrop& drop, float amount) {
  _currentValueFloat -= amount;
  Raise(drop.GetResourceData());
}

void PlayerResource_SingleResource::Raise(const Engine::Ref<Runner::ResourceData>& data) {
  // With no listeners it returns before data is dereferenced.
  if (OnResourceUpdated.Count() == 0) return;
  OnResourceUpdated.Raise(*data, ResourceEntity(data->Id(), _currentValueFloat));
}

}  // namespace Ostwick::Runner
