/*
 * Keeps a storage's amounts and funnels its changes through one update step. GainResource,
 * SetEntity and AddEntity write raw amounts into the table and then call ResourceUpdateEvent,
 * which clamps them, raises the event and calls the save callback, in that order. SetResources
 * clamps by itself and skips the rest.
 */
#include "arcade_idle/resource/resource_storage_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace ArcadeIdle::Resource {

namespace {

/// A copy of table with every amount at zero or above; one that is not a number becomes 0.
ResourceTable Clamped(const ResourceTable& table) {
  ResourceTable clamped = table;
  for (const auto& [resource, amount] : table) {
    // NaN needs its own test, since std::max with NaN as first argument returns NaN.
    if (resource) clamped.Set(*resource, std::isnan(amount) ? 0.0f : std::max(amount, 0.0f));
  }
  return clamped;
}

}  // namespace

void ResourceStorageBase::SetResources(const ResourceTable& resources) { _resources = Clamped(resources); }

void ResourceStorageBase::GainResource(ResourceData& resourceData, float value) {
  // Taking 5 from an amount of 2 leaves -3 here, which the update turns into 0; the shortfall is
  // not kept.
  _resources.Add(resourceData, value);
  ResourceUpdateEvent();
}

void ResourceStorageBase::ResourceUpdateEvent() {
  _resources = Clamped(_resources);
  // The handlers get this update's table even when one of them changes the storage again.
  const ResourceTable updated = _resources;
  OnResourceUpdated.Raise(updated);
  // Runs after the handlers, so a write made here includes what they changed.
  if (_onSave) _onSave();
}

template <typename F>
void ResourceStorageBase::ForEachPossible(int resourceId, F&& visit) {
  for (const Engine::Ref<ResourceData>& resource : possibleResources) {
    if (resource && resource->resourceId == resourceId) visit(*resource);
  }
}

void ResourceStorageBase::SetEntity(std::vector<ResourceEntity> entity) {
  for (const ResourceEntity& saved : entity) {
    // The table is not cleared first, so resources without a saved entry keep their amounts. If an
    // id occurs twice in the record, the last amount wins.
    ForEachPossible(saved.resourceId, [&](ResourceData& resource) { _resources.Set(resource, saved.amount); });
  }
  ResourceUpdateEvent();
}

void ResourceStorageBase::AddEntity(const std::vector<ResourceEntity>& entity) {
  for (const ResourceEntity& saved : entity) {
    // With 5 in the table and 3 saved the result is 8, where SetEntity would give 3; repeated ids
    // add up.
    ForEachPossible(saved.resourceId, [&](ResourceData& resource) { _resources.Add(resource, saved.amount); });
  }
  ResourceUpdateEvent();
}

std::vector<ResourceEntity> ResourceStorageBase::GetEntity() {
  std::vector<ResourceEntity> entity;
  entity.reserve(_resources.Size());
  for (const auto& [resource, amount] : _resources) {
    if (resource) entity.emplace_back(resource->resourceId, amount);
  }
  return entity;
}

std::vector<ResourceEntity> ResourceStorageBase::GetEntityDefault() { return GetEntity(); }

void ResourceStorageBase::LogResources() const {
  for (const auto& [resource, amount] : _resources) {
    if (resource) Engine::Log::Info("{}: {}", resource->Name(), amount);
  }
}

}  // namespace ArcadeIdle::Resource
