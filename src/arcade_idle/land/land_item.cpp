/*
 * Finds an item's block in the hierarchy on load; the lock question is then passed on to that
 * block.
 */
#include "arcade_idle/land/land_item.h"

#include "arcade_idle/land/land_block.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Land {

void LandItem::Describe(Engine::Type<LandItem>& type) { type.Field("landParent", &LandItem::landParent); }

bool LandItem::IsLocked() const { return landParent->Locked(); }

void LandItem::OnLoaded() {
  LandBlock* nearest = GetSceneObject().GetComponentInParent<LandBlock>(true);
  // With no block found, a landParent set earlier stays.
  if (nearest != nullptr && landParent != nearest) landParent = nearest;
}

}  // namespace ArcadeIdle::Land
