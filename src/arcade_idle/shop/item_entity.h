#pragma once
/// ItemEntity: the stored state of one shop item, kept as a list in its controller's item order.
#include <string>
#include <utility>

#include "engine/scene/type.h"

namespace ArcadeIdle::Shop {

struct ItemEntity {
  static void Describe(Engine::Type<ItemEntity>& type) {
    type.Field("id", &ItemEntity::id).Field("locked", &ItemEntity::locked).Field("achieved", &ItemEntity::achieved);
  }

  ItemEntity() = default;
  ItemEntity(std::string id_, bool locked_, bool achieved_)
      : id(std::move(id_)), locked(locked_), achieved(achieved_) {}

  /// Written for readers of the record; restoring goes by position.
  std::string id;
  bool locked = false;
  bool achieved = false;

  bool operator==(const ItemEntity&) const = default;
};

}  // namespace ArcadeIdle::Shop
