#pragma once
/// PlayerStorageStack: the player's storage that also shows the carried units of some resources as a stack on the
/// player's back: each whole unit gained is pushed, and each unit sent leaves from the stack.
#include <vector>

#include "arcade_idle/player/i_stack_module.h"
#include "arcade_idle/player/player_storage.h"
#include "engine/core/ref.h"

namespace ArcadeIdle::Player {

class PlayerStorageStack : public PlayerStorage {
 public:
  static void Describe(Engine::Type<PlayerStorageStack>& type);

  /// One entry per unit pushed, in push order, also for units the layout had no room to show.
  std::vector<Engine::Ref<Resource::ResourceData>> resourceDatas;
  /// The resources shown on the stack.
  std::vector<Engine::Ref<Resource::ResourceData>> stackables;

  /// The layout, found when the storage is created on its parent object or below.
  const Engine::Ref<IStackModule>& StackModule() const { return _stackModule; }

  /// Records units of resourceData, and shows each one the layout has room for.
  void Push(Resource::ResourceData& resourceData, int units);
  /// Takes the last unit of resourceData off the stack; returns where it stood (world), the open slot when the
  /// layout showed none for it, or the storage's position when none was recorded.
  Engine::Vector3 Pop(Resource::ResourceData& resourceData);

  /// The storage's gain, then a push of the units of a stackable resource, rounded up, for a gain of 1 or more.
  void GainResource(Resource::ResourceData& resourceData, float value) override;
  /// The restore, then a push of the amount of each stackable resource that holds at least 1, rounded up.
  void SetEntity(std::vector<Resource::ResourceEntity> entity) override;
  /// Incoming units land on top of the stack.
  Engine::Vector3 GetReceiveOffset() override;

 protected:
  void OnCreate() override;
  /// The update, then the whole stack is cleared for each stackable resource with less than 1 left.
  void ResourceUpdateEvent() override;
  /// A stackable resource's unit leaves from the stack.
  Engine::Vector3 GetSourcePosition(Resource::ResourceData& resourceData) override;

 private:
  bool IsStackable(const Resource::ResourceData& resourceData) const;

  Engine::Ref<IStackModule> _stackModule;
};

}  // namespace ArcadeIdle::Player
