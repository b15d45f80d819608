/*
 * Turns the blocks and triggers below one parent into two lists, which are saved and restored by
 * position. OnCreate has to fill the lists before the other methods have anything to work on. A
 * saved entry is matched to its object by index alone, so reordering the hierarchy hands saved
 * state to different objects. The land methods here unlock and do not lock again.
 */
#include "arcade_idle/land/land_manager.h"

#include <algorithm>

#include "arcade_idle/land/land_block.h"
#include "arcade_idle/trigger/resource_trigger_base.h"

namespace ArcadeIdle::Land {

void LandManager::Describe(Engine::Type<LandManager>& type) {
  type.Field("landObjectsParent", &LandManager::landObjectsParent)
      .Field("costAreaMultiplier", &LandManager::costAreaMultiplier);
}

void LandManager::OnCreate() {
  _lands.clear();
  _triggers.clear();
  // An unset parent leaves both lists empty, so the getters return empty lists and UnlockLand
  // ignores any block.
  if (!landObjectsParent) return;
  for (LandBlock* land : landObjectsParent->GetComponentsInChildren<LandBlock>(true)) _lands.emplace_back(land);
  for (auto* trigger : landObjectsParent->GetComponentsInChildren<Trigger::ResourceTriggerBase>(true)) {
    _triggers.emplace_back(trigger);
  }
}

void LandManager::UnlockLand(LandBlock& block) {
  if (std::ranges::find(_lands, Engine::Ref<LandBlock>(block)) == _lands.end()) return;
  block.Unlock(true, [] {});
}

std::vector<LandEntity> LandManager::GetEntity() const {
  std::vector<LandEntity> entities;
  entities.reserve(_lands.size());
  for (const auto& land : _lands) entities.push_back(LandEntity{land->Locked()});
  return entities;
}

std::vector<LandEntity> LandManager::GetEntityDefault() {
  for (const auto& land : _lands) {
    if (!land->Locked()) land->Unlock(false);
  }
  return GetEntity();
}

void LandManager::SetEntity(const std::vector<LandEntity>& entities) {
  // With 3 entries and 5 lands, count is 3, and the lands at 3 and 4 keep their state.
  const std::size_t count = std::min(entities.size(), _lands.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!entities[i].isLocked) _lands[i]->Unlock(false);
  }
}

std::vector<Trigger::TriggerEntity> LandManager::GetTriggerEntity() const {
  std::vector<Trigger::TriggerEntity> entities;
  entities.reserve(_triggers.size());
  for (const auto& trigger : _triggers) entities.push_back(trigger->GetEntity());
  return entities;
}

std::vector<Trigger::TriggerEntity> LandManager::GetTriggerEntityDefault() {
  for (const auto& trigger : _triggers) trigger->Init();
  // These are default-built entries, not the triggers' state after Init; there is one per trigger
  // so that indexes line up.
  return std::vector<Trigger::TriggerEntity>(_triggers.size(), Trigger::TriggerEntity{});
}

void LandManager::SetEntity(const std::vector<Trigger::TriggerEntity>& entities) {
  const std::size_t count = std::min(entities.size(), _triggers.size());
  for (std::size_t i = 0; i < count; ++i) _triggers[i]->SetEntity(entities[i]);
}

}  // namespace ArcadeIdle::Land
