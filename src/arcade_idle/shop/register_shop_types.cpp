/*
 * Enters the shop's types in the registry it is given; the names are string literals, so renaming
 * a class does not change its registered name.
 */
#include "arcade_idle/shop/register_shop_types.h"

#include "arcade_idle/shop/item_data.h"
#include "arcade_idle/shop/item_holder.h"
#include "arcade_idle/shop/item_holder_controller.h"
#include "arcade_idle/shop/items_entity_saver.h"

namespace ArcadeIdle::Shop {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<ItemData>("ItemData");
  types.Register<ItemHolder>("ItemHolder");
  types.Register<ItemHolderController>("ItemHolderController");
  types.Register<ItemsEntitySaver>("ItemsEntitySaver");
}

}  // namespace ArcadeIdle::Shop
