/*
 * Turns a subtree of resource triggers into one list and back, with the index in _triggers as the
 * only link between a trigger and its entry. OnCreate fixes that order, so it has to run before
 * the other methods have anything to work on. A delivery to a trigger then leads through
 * RequestSave to the callback given to SetOnSave.
 */
#include "arcade_idle/generic/resource_trigger_entity.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Generic {

using Trigger::TriggerEntity;

void ResourceTriggerEntity::OnCreate() {
  _triggers.clear();
  for (Trigger::ResourceTriggerBase* trigger :
       GetSceneObject().GetComponentsInChildren<Trigger::ResourceTriggerBase>(true)) {
    _triggers.emplace_back(trigger);
  }
}

void ResourceTriggerEntity::OnEnable() {
  for (const auto& trigger : _triggers) {
    if (trigger) WhileEnabled(trigger->OnResourceDrop, &ResourceTriggerEntity::RequestSave);
  }
}

void ResourceTriggerEntity::RequestSave() {
  // The callback is empty until one is set, and calling an empty std::function throws.
  if (_onSave) _onSave();
}

void ResourceTriggerEntity::SetEntity(std::vector<TriggerEntity> entity) {
  // With 3 entries and 5 triggers, count is 3 and triggers 3 and 4 are not touched.
  const std::size_t count = std::min(entity.size(), _triggers.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (_triggers[i]) _triggers[i]->SetEntity(entity[i]);
  }
}

std::vector<TriggerEntity> ResourceTriggerEntity::GetEntity() {
  std::vector<TriggerEntity> entity;
  entity.reserve(_triggers.size());
  // A trigger destroyed meanwhile keeps its place, so that the others keep theirs.
  for (const auto& trigger : _triggers) entity.push_back(trigger ? trigger->GetEntity() : TriggerEntity{});
  return entity;
}

std::vector<TriggerEntity> ResourceTriggerEntity::GetEntityDefault() {
  return std::vector<TriggerEntity>(_triggers.size(), TriggerEntity{});
}

}  // namespace ArcadeIdle::Generic
