/*
 * Draws one shop item from the flags in its ItemData, where changes are written back; unlocking
 * and achieving call the save callback, while restoring through SetEntity only redraws.
 */
#include "arcade_idle/shop/item_holder.h"

namespace ArcadeIdle::Shop {

void ItemHolder::SetEntity(ItemEntity entity) {
  _itemData->locked = entity.locked;
  _itemData->achieved = entity.achieved;
  ApplyItemData();
}

ItemEntity ItemHolder::GetEntity() { return {_itemData->ID(), _itemData->Locked(), _itemData->Achieved()}; }

ItemEntity ItemHolder::GetEntityDefault() {
  return {_itemData->ID(), _itemData->lockedFromStart, _itemData->achievedFromStart};
}

void ItemHolder::ApplyItemData() {
  previewImage->sprite = _itemData->preview;
  Engine::Color color = _itemData->Locked() ? Engine::Color::Black : Engine::Color::White;
  // A locked item not yet achieved is thus black at alpha 0.75, an unlocked and achieved one white
  // at alpha 1.
  color.a = _itemData->Achieved() ? 1 : NotAchievedAlpha;
  previewImage->color = color;
}

void ItemHolder::Unlock() {
  _itemData->Unlock();
  RaiseOnSave();
  ApplyItemData();
}

void ItemHolder::Achieve() {
  _itemData->Achieve();
  RaiseOnSave();
  ApplyItemData();
}

void ItemHolder::RaiseOnSave() {
  if (_onSave) _onSave();
}

}  // namespace ArcadeIdle::Shop
