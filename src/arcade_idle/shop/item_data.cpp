/*
 * Copies the asset's name over id on loading, so renaming an asset changes its id.
 */
#include "arcade_idle/shop/item_data.h"

namespace ArcadeIdle::Shop {

void ItemData::OnLoaded() {
  if (id != Name()) id = Name();
}

}  // namespace ArcadeIdle::Shop
