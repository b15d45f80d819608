#pragma once
/// ResourceStorageBase: an amount of each resource, never below zero, that tells its listeners and asks its saver
/// for a write after every change.
#include <functional>
#include <vector>

#include "arcade_idle/generic/saveable_entity.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/resource/resource_entity.h"
#include "arcade_idle/resource/resource_table.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Resource {

class ResourceStorageBase : public Engine::Component, public Generic::ISaveableEntity<std::vector<ResourceEntity>> {
 public:
  static void Describe(Engine::Type<ResourceStorageBase>& type) {
    type.Field("possibleResources", &ResourceStorageBase::possibleResources);
  }

  /// Raised after every update with the table as it is now; a handler that changes the storage starts another
  /// update, whose table the later handlers of this one do not see.
  Engine::Event<const ResourceTable&> OnResourceUpdated;

  const ResourceTable& Resources() const { return _resources; }
  /// Replaces the table, clamped; nobody is told.
  void SetResources(const ResourceTable& resources);

  /// Adds value (which may be negative) to the resource's amount, putting it in the table when absent; then
  /// ResourceUpdateEvent.
  virtual void GainResource(ResourceData& resourceData, float value);

  // ISaveableEntity. A restored resource that is already in the table takes the saved amount; saved ids that no
  // possible resource has are skipped.
  const std::function<void()>& OnSave() const final { return _onSave; }
  void SetOnSave(std::function<void()> onSave) final { _onSave = std::move(onSave); }
  void SetEntity(std::vector<ResourceEntity> entity) override;
  /// One entry per resource of the table, in the table's order.
  std::vector<ResourceEntity> GetEntity() final;
  /// The current amounts, as GetEntity.
  std::vector<ResourceEntity> GetEntityDefault() final;

  /// As SetEntity, but adds each saved amount to the amount in the table.
  void AddEntity(const std::vector<ResourceEntity>& entity);
  /// One info line per resource: "name: amount".
  void LogResources() const;

 protected:
  /// Clamps every amount to zero or above, then tells the listeners, then asks for a write.
  virtual void ResourceUpdateEvent();

  /// Every resource that a saved record may restore and that the debug funding fills.
  std::vector<Engine::Ref<ResourceData>> possibleResources;
  ResourceTable _resources;

 private:
  /// The resources of possibleResources with this id.
  template <typename F>
  void ForEachPossible(int resourceId, F&& visit);

  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Resource
