// The three resource sensors' contact handling.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "runner/resources/resource_trigger_drop.h"
#include "runner/resources/resource_trigger_drop_continuous.h"
#include "runner/resources/resource_trigger_gain.h"

namespace Ostwick::Runner {
namespace {

float SquaredDistance(const Engine::Component& a, const Engine::Component& b) {
  const Engine::Vector3 between = a.GetTransform().Position() - b.GetTransform().Position();
  return Engine::Math::Dot(between, between);
}

}  // namespace

void ResourceTriggerDrop::OnTriggerEnter(Engine::Collider& other) {
  ResourceDrop* drop = Source<ResourceDrop>(other);
  if (drop == nullptr || !PlayerResource()) return;
  Engine::Ref<ResourceDrop> held(*drop);
  PlayerResource()->DropResource(*drop);
  if (held) held->onResourceDropped.Raise();
}

void ResourceTriggerGain::OnTriggerEnter(Engine::Collider& other) {
  ResourceGainCollectible* collectible = Source<ResourceGainCollectible>(other);
  if (collectible == nullptr || !PlayerResource()) return;
  Engine::Ref<ResourceGainCollectible> held(*collectible);
  PlayerResource()->GainResource(*collectible);
  if (held) held->Collect();
  if (held) onResourceGained.Raise(*held);
}

void ResourceTriggerDropContinuous::OnTriggerEnter(Engine::Collider& other) {
  ResourceDrop* drop = Source<ResourceDrop>(other);
  if (drop == nullptr) return;
  if (_activeResourceDrop && _activeResourceDrop.Get() != drop &&
      !(SquaredDistance(*drop, *this) < SquaredDistance(*_activeResourceDrop, *this))) {
    return;
  }
  // The active drop entered again ends too, so that every start has its end.
  if (_activeResourceDrop) onDropEnd.Raise(*_activeResourceDrop);
  _activeResourceDrop = *drop;
  onDropStart.Raise(*drop);
}

void ResourceTriggerDropContinuous::OnTriggerStay(Engine::Collider& other) {
  ResourceDrop* drop = Source<ResourceDrop>(other);
  if (drop == nullptr || drop != _activeResourceDrop.Get() || !(drop->MaxDrop() > 0) || !PlayerResource()) return;
  Engine::Ref<ResourceDrop> held(*drop);
  const std::string name = drop->GetResourceData() ? drop->GetResourceData()->Name() : std::string();
  Engine::Log::Info("Dropping {}...", name);
  // drop a second, and never more than what is left of the most.
  const float amount = std::min(drop->Drop() * DeltaTime(), drop->MaxDrop());
  PlayerResource()->DropResource(*drop, amount);
  if (!held) return;
  float left = held->MaxDrop() - amount;
  // What rounding leaves of a most that the steps divide evenly is spent too.
  if (left <= 1e-6f * std::max(held->Drop(), 1.0f)) left = 0;
  held->SetMaxDrop(left);
  onDropping.Raise(*held);
  if (held && held->MaxDrop() <= 0) onDropEnd.Raise(*held);
}

}  // namespace Ostwick::Runner
