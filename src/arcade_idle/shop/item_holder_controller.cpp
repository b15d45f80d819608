/*
 * Builds one holder per entry of itemDatas and treats their flags as a single list matched by
 * position. A change in one holder runs its callback, then ForceSave, then the callback set on
 * this controller. Since ids are not compared, reordering itemDatas would give saved flags to the
 * wrong items.
 */
#include "arcade_idle/shop/item_holder_controller.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace ArcadeIdle::Shop {

void ItemHolderController::OnCreate() {
  for (const auto& item : itemDatas) {
    Engine::SceneObject& copy = App().Instantiate(itemHolderTemplate->Root(), parent.Get());
    Engine::Ref<ItemHolder> holder = copy.GetComponent<ItemHolder>();
    if (!holder) {
      Engine::Log::Error("{}: the item holder template has no ItemHolder on its root", DebugName());
      // Stops at the first failure, since every copy comes from the same template and would fail
      // alike.
      return;
    }
    holder->SetItem(item);
    holder->ApplyItemData();
    _itemHolders.push_back(holder);
  }
}

void ItemHolderController::OnEnable() {
  for (const auto& holder : _itemHolders) {
    // The callback holds a Ref that it tests before use, since a holder may outlive this
    // controller.
    holder->SetOnSave([self = Engine::Ref<ItemHolderController>(this)] {
      if (self) self->ForceSave();
    });
  }
}

void ItemHolderController::OnDisable() {
  for (const auto& holder : _itemHolders) {
    if (holder) holder->SetOnSave({});
  }
}

void ItemHolderController::ForceSave() {
  if (_onSave) _onSave();
}

void ItemHolderController::SetEntity(std::vector<ItemEntity> entity) {
  for (std::size_t i = 0; i < _itemHolders.size(); ++i) {
    ItemHolder& holder = *_itemHolders[i];
    // Items added after the list was saved start as a new game would.
    holder.SetEntity(i < entity.size() ? std::move(entity[i]) : holder.GetEntityDefault());
  }
}

std::vector<ItemEntity> ItemHolderController::GetEntity() {
  std::vector<ItemEntity> entity;
  entity.reserve(_itemHolders.size());
  for (const auto& holder : _itemHolders) entity.push_back(holder->GetEntity());
  return entity;
}

std::vector<ItemEntity> ItemHolderController::GetEntityDefault() {
  std::vector<ItemEntity> entity;
  entity.reserve(_itemHolders.size());
  for (const auto& holder : _itemHolders) entity.push_back(holder->GetEntityDefault());
  // Passes a copy, so the list returned below stays intact; the holders redraw without raising a
  // save.
  SetEntity(entity);
  return entity;
}

}  // namespace ArcadeIdle::Shop
