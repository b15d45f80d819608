/*
 * Runs a land block from hidden to shown. OnStart hides a block that is still locked, while its
 * subscription to the sink stays in place. Both a purchase, through UnlockLand, and a restored
 * entry, through SetEntity, end in the virtual Unlock, whose flag decides whether the block is
 * announced and rises.
 */
#include "arcade_idle/land/land_block.h"

#include "arcade_idle/land/land_item.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Land {

namespace {

/// Whether item is enabled and its object and every parent up to block's object are active.
bool ActiveBelow(const LandItem& item, const Engine::SceneObject& block) {
  if (!item.Enabled()) return false;
  // Stops before block itself, so a block that is inactive still counts its items. The item must
  // lie below block, or the walk runs past the root.
  for (const Engine::SceneObject* object = &item.GetSceneObject(); object != &block; object = object->Parent()) {
    if (!object->ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

void LandBlock::Describe(Engine::Type<LandBlock>& type) {
  type.Field("landBlockName", &LandBlock::landBlockName)
      .Field("landItems", &LandBlock::landItems)
      .Field("trigger", &LandBlock::trigger)
      .Field("_locked", &LandBlock::_locked);
}

void LandBlock::OnLoaded() {
  if (landBlockName.empty()) landBlockName = GetSceneObject().Name();
  std::vector<Engine::Ref<LandItem>> found;
  for (LandItem* item : GetSceneObject().GetComponentsInChildren<LandItem>(true)) {
    if (ActiveBelow(*item, GetSceneObject())) found.emplace_back(item);
  }
  // Only the counts are compared: a stored list of the same length is kept, even if its items
  // differ.
  if (landItems.empty() || found.size() != landItems.size()) landItems = std::move(found);
}

// Taken before any unlock lowers the block, as this is the height the rise returns to.
void LandBlock::OnCreate() { _localY = GetTransform().LocalPosition().y; }

void LandBlock::OnEnable() {
  // The one subscription outlives disabling, so that a hidden locked block still hears its sink.
  if (_subscribed || !trigger) return;
  trigger->onTriggerSatisfied.Add(this, &LandBlock::UnlockLand);
  _subscribed = true;
}

void LandBlock::OnStart() {
  if (_locked) GetSceneObject().SetActive(false);
}

void LandBlock::UnlockLand() { Unlock(true); }

void LandBlock::SetEntity(const LandEntity& entity) {
  if (!entity.isLocked) Unlock(false);
}

void LandBlock::Unlock(bool firstUnlock, std::function<void()> onComplete) {
  // Cleared before the object is activated, so that an OnStart running after this does not hide
  // the block again.
  _locked = false;
  GetSceneObject().SetActive(true);
  if (trigger) trigger->GetSceneObject().SetActive(false);
  // A restored block ends here, without the event and without calling onComplete.
  if (!firstUnlock) return;

  onLandBlockUnlocked.Raise(*this);
  Engine::Transform& transform = GetTransform();
  Engine::Vector3 lowered = transform.LocalPosition();
  // A block at local y 2 starts from -1 and rises back to 2.
  lowered.y -= RiseDepth;
  transform.SetLocalPosition(lowered);
  Tweening::Tween rise = Tweening::MoveLocalY(*this, _localY, RiseDuration);
  if (onComplete) rise.OnComplete(std::move(onComplete));
}

}  // namespace ArcadeIdle::Land
