/*
 * Keeps a list of kinds and a matching list of amounts for one player. A gain or a drop goes
 * through Apply as a signed amount, then Process asks the processor which amount to show and
 * raises the update. Both steps are skipped while no processor is set.
 */
#include "runner/resources/player_resource_multiple_resources.h"

#include <algorithm>

#include "engine/core/log.h"
#include "runner/resources/resource_drop.h"
#include "runner/resources/resource_gain.h"

namespace Ostwick::Runner {

void PlayerResource_MultipleResources::OnStart() {
  // Called for its log alone, so that a missing processor shows up at the start and not at the
  // first pickup.
  HasProcessor();
  PlayerResourceBase::OnStart();
}

bool PlayerResource_MultipleResources::HasProcessor() {
  if (resourceProcessorBase) return true;
  if (!_faultLogged) Engine::Log::Error("{} has no resourceProcessorBase and counts nothing", DebugName());
  _faultLogged = true;
  return false;
}

void PlayerResource_MultipleResources::GainResource(const ResourceGain& gain) {
  if (!HasProcessor()) return;
  Apply(gain.GetResourceData(), gain.Gain());
  Process();
}

void PlayerResource_MultipleResources::DropResource(const ResourceDrop& drop, float amount) {
  if (!HasProcessor()) return;
  Apply(drop.GetResourceData(), -amount);
  Process();
}

void PlayerResource_MultipleResources::Apply(const Engine::Ref<Runner::ResourceData>& kind, float amount) {
  const auto collected = std::find(_resourceDatasCollected.begin(), _resourceDatasCollected.end(), kind);
  if (collected == _resourceDatasCollected.end()) {
    // A drop of a kind not held is ignored and creates no debt.
    if (amount < 0) return;
    _resourceDatasCollected.push_back(kind);
    _resourceEntitiesCollected.emplace_back(kind->Id(), amount);
    return;
  }
  const auto entity = std::find_if(_resourceEntitiesCollected.begin(), _resourceEntitiesCollected.end(),
                                   [&](const ResourceEntity& e) { return e.id == kind->Id(); });
  if (entity == _resourceEntitiesCollected.end()) return;
  entity->Gain(amount);
  // Zero is kept: 5 less 5 stays listed at 0, while 5 less 7 gives -2 and removes the kind from
  // both lists.
  if (entity->Value() < 0) {
    _resourceEntitiesCollected.erase(entity);
    _resourceDatasCollected.erase(collected);
  }
}

void PlayerResource_MultipleResources::Process() {
  const ResourceEntity* chosen = resourceProcessorBase->ProcessResources(_resourceEntitiesCollected);
  if (chosen == nullptr) {
    // Nothing to show: no update.
    _resourceEntity.reset();
    return;
  }
  // Copied, because chosen points into the collected list, which a later gain or drop can
  // reallocate or shrink.
  _resourceEntity = *chosen;
  const auto data = std::find_if(_resourceDatasCollected.begin(), _resourceDatasCollected.end(),
                                 [&](const auto& d) { return d && d->Id() == chosen->id; });
  if (data != _resourceDatasCollected.end()) OnResourceUpdated.Raise(**data, *_resourceEntity);
}

}  // namespace Ostwick::Runner
