/*
 * Mirrors the player's stackable resources in two places: resourceDatas, which records each pushed
 * unit, and the layout found by OnCreate, which shows as many as it has room for. It works by
 * overriding the base storage's hooks: gains and restores push units, and the base's sends ask
 * GetSourcePosition for a start, which pops one. After each update, stackable resources that have
 * fallen below 1 are cleared away.
 */
#include "arcade_idle/player/player_storage_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Player {

using Resource::ResourceData;

void PlayerStorageStack::Describe(Engine::Type<PlayerStorageStack>& type) {
  type.Base<PlayerStorage>()
      .Field("resourceDatas", &PlayerStorageStack::resourceDatas)
      .Field("stackables", &PlayerStorageStack::stackables);
}

// Searching from the parent lets the layout sit beside the storage as well as below it. The other
// methods use _stackModule without testing it, so a layout must be found here before any of them
// runs.
void PlayerStorageStack::OnCreate() {
  const Engine::SceneObject* parent = GetSceneObject().Parent();
  const Engine::SceneObject& root = parent != nullptr ? *parent : GetSceneObject();
  _stackModule = root.GetComponentInChildren<IStackModule>();
}

bool PlayerStorageStack::IsStackable(const ResourceData& resourceData) const {
  return std::any_of(stackables.begin(), stackables.end(),
                     [&](const Engine::Ref<ResourceData>& stackable) { return stackable.Get() == &resourceData; });
}

void PlayerStorageStack::Push(ResourceData& resourceData, int units) {
  for (int i = 0; i < units; ++i) {
    resourceDatas.emplace_back(resourceData);
    IStackModule& module = *_stackModule;
    if (module.CanPush()) module.Push(App().Instantiate(resourceData.unitPreviewObject->Root()));
  }
}

Engine::Vector3 PlayerStorageStack::Pop(ResourceData& resourceData) {
  // Searches from the back. With wood, stone, wood, ore recorded, a pop of wood finds the second
  // wood: last.base() points one past it, at index 3, so index is 2, and std::next(last).base() is
  // the forward iterator to that same entry.
  const auto last = std::find_if(resourceDatas.rbegin(), resourceDatas.rend(),
                                 [&](const Engine::Ref<ResourceData>& entry) { return entry.Get() == &resourceData; });
  if (last == resourceDatas.rend()) return GetTransform().Position();
  const auto index = static_cast<int>(std::distance(resourceDatas.begin(), last.base()) - 1);
  resourceDatas.erase(std::next(last).base());
  IStackModule& module = *_stackModule;
  // Read before the pop, which may move the open slot.
  const Engine::Vector3 open = module.GetOpenPosition();
  if (!module.CanPop(index)) return open;
  const Engine::Ref<Engine::SceneObject> unit = module.Pop();
  if (!unit) return open;
  // The position has to be taken before the unit is destroyed.
  const Engine::Vector3 position = unit->GetTransform().Position();
  if (!unit->IsDestroying()) App().Destroy(*unit);
  return position;
}

void PlayerStorageStack::GainResource(ResourceData& resourceData, float value) {
  PlayerStorage::GainResource(resourceData, value);
  // A gain of 2.3 pushes 3 units and a gain of 0.5 pushes none. A value of -2 passes the test, but
  // the loop in Push then runs zero times.
  if (IsStackable(resourceData) && std::abs(value) >= 1) Push(resourceData, static_cast<int>(std::ceil(value)));
}

void PlayerStorageStack::ResourceUpdateEvent() {
  PlayerStorage::ResourceUpdateEvent();
  for (const Resource::ResourceTable::Entry& held : Resources()) {
    // Less than 1 left means no whole unit to show, so a remainder of 0.4 is treated like 0.
    if (!held.resource || !IsStackable(*held.resource) || held.amount >= 1) continue;
    std::erase_if(resourceDatas, [&held](const Engine::Ref<ResourceData>& entry) { return entry == held.resource; });
    _stackModule->Clear();
  }
}

void PlayerStorageStack::SetEntity(std::vector<Resource::ResourceEntity> entity) {
  PlayerStorage::SetEntity(std::move(entity));
  // The amounts come from the table, as entity has been moved from.
  for (const auto& [resource, amount] : Resources()) {
    if (resource && amount >= 1 && IsStackable(*resource)) Push(*resource, static_cast<int>(std::ceil(amount)));
  }
}

// Not a plain query: for a stackable resource each call removes a unit from the stack, so it must
// be called once per unit sent.
Engine::Vector3 PlayerStorageStack::GetSourcePosition(ResourceData& resourceData) {
  return IsStackable(resourceData) ? Pop(resourceData) : PlayerStorage::GetSourcePosition(resourceData);
}

Engine::Vector3 PlayerStorageStack::GetReceiveOffset() {
  // With the open slot at (1, 3, 0) and the storage at (1, 1, 0), the offset is (0, 2, 0).
  return _stackModule->GetOpenPosition() - GetTransform().Position();
}

}  // namespace ArcadeIdle::Player
