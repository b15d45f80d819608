#pragma once
/// ItemHolderController: makes one view for each shop item under a common parent and has the flags of all items
/// saved as one list by the ItemsEntitySaver beside it, again after every unlock or achievement.
#include <functional>
#include <vector>

#include "arcade_idle/generic/saveable_entity.h"
#include "arcade_idle/shop/item_data.h"
#include "arcade_idle/shop/item_entity.h"
#include "arcade_idle/shop/item_holder.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Shop {

class ItemHolderController : public Engine::Component, public Generic::ISaveableEntity<std::vector<ItemEntity>> {
 public:
  static void Describe(Engine::Type<ItemHolderController>& type) {
    type.Field("itemDatas", &ItemHolderController::itemDatas)
        .Field("itemHolderTemplate", &ItemHolderController::itemHolderTemplate)
        .Field("parent", &ItemHolderController::parent);
  }

  std::vector<Engine::Ref<ItemData>> itemDatas;
  /// Its root carries the ItemHolder.
  Engine::Ref<Engine::Template> itemHolderTemplate;
  /// Where the views are made; empty: at the root of the scene.
  Engine::Ref<Engine::SceneObject> parent;

  const std::function<void()>& OnSave() const override { return _onSave; }
  void SetOnSave(std::function<void()> onSave) override { _onSave = std::move(onSave); }
  /// Entry i goes to view i; views beyond the list's end take their start flags, and entries beyond the views
  /// are ignored.
  void SetEntity(std::vector<ItemEntity> entity) override;
  /// Each item's current flags, in view order.
  std::vector<ItemEntity> GetEntity() override;
  /// Each item's start flags, in view order, which it also applies, so that a new game shows them.
  std::vector<ItemEntity> GetEntityDefault() override;

  /// Raises OnSave.
  void ForceSave();

  /// The views, in the order of itemDatas.
  const std::vector<Engine::Ref<ItemHolder>>& ItemHolders() const { return _itemHolders; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Engine::Ref<ItemHolder>> _itemHolders;
  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Shop
