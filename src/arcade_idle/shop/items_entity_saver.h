#pragma once
/// ItemsEntitySaver: keeps the flags of the shop items of the ItemHolderController beside it.
#include <vector>

#include "arcade_idle/generic/entity_saver.h"
#include "arcade_idle/shop/item_entity.h"

namespace ArcadeIdle::Shop {

class ItemsEntitySaver final : public Generic::EntitySaver<std::vector<ItemEntity>> {};

}  // namespace ArcadeIdle::Shop
