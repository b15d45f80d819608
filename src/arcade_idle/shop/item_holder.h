#pragma once
/// ItemHolder: the view of one shop item, its preview drawn black while locked and partly transparent until
/// achieved.
#include <functional>

#include "arcade_idle/generic/saveable_entity.h"
#include "arcade_idle/shop/item_data.h"
#include "arcade_idle/shop/item_entity.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"

namespace ArcadeIdle::Shop {

class ItemHolder : public Engine::Component, public Generic::ISaveableEntity<ItemEntity> {
 public:
  static void Describe(Engine::Type<ItemHolder>& type) {
    type.Field("previewImage", &ItemHolder::previewImage)
        .Field("_itemData", &ItemHolder::_itemData)
        .Action("Unlock", &ItemHolder::Unlock)
        .Action("Achieve", &ItemHolder::Achieve);
  }

  /// Alpha of an item not yet achieved.
  static constexpr float NotAchievedAlpha = 0.75f;

  Engine::Ref<Engine::UiImage> previewImage;

  const std::function<void()>& OnSave() const override { return _onSave; }
  void SetOnSave(std::function<void()> onSave) override { _onSave = std::move(onSave); }
  /// Copies the flags into the item, whatever the id, and redraws.
  void SetEntity(ItemEntity entity) override;
  /// The item's current flags.
  ItemEntity GetEntity() override;
  /// The item's start flags.
  ItemEntity GetEntityDefault() override;

  const Engine::Ref<ItemData>& Item() const { return _itemData; }
  /// Does not redraw.
  void SetItem(Engine::Ref<ItemData> data) { _itemData = std::move(data); }
  /// Shows the item's preview in the colour of its flags.
  virtual void ApplyItemData();
  /// Both raise OnSave and redraw.
  virtual void Unlock();
  virtual void Achieve();

 private:
  void RaiseOnSave();

  Engine::Ref<ItemData> _itemData;
  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Shop
