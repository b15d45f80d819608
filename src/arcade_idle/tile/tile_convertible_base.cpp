/*
 * Runs a tile through cycles of cutting and regrowth until it is converted. ResourceComplete
 * counts finished plants; the last one closes the cycle, updates tileState and schedules
 * ResetTileResources, which shows either the trigger or the regrown plants. If the player is
 * standing on the tile at that moment, the reset is put off until OnCharacterExit. A satisfied
 * trigger converts the tile and raises onConvert.
 */
#include "arcade_idle/tile/tile_convertible_base.h"

#include "arcade_idle/resource/resource_growable.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Tile {

void TileConvertibleBase::Describe(Engine::Type<TileConvertibleBase>& type) {
  type.Base<TileBase>()
      .Field("resourceTrigger", &TileConvertibleBase::resourceTrigger)
      .Field("trigger", &TileConvertibleBase::resourceTrigger)
      .Field("resourcesCluster", &TileConvertibleBase::resourcesCluster)
      .Field("tileState", &TileConvertibleBase::tileState)
      .Field("respawnResourceAfter", &TileConvertibleBase::respawnResourceAfter)
      .Field("respawnTimes", &TileConvertibleBase::respawnTimes)
      .Action("ForceValidate", &TileConvertibleBase::ForceValidate);
}

void TileConvertibleBase::OnLoaded() { FindParts(false); }

void TileConvertibleBase::ForceValidate() { FindParts(true); }

void TileConvertibleBase::FindParts(bool replace) {
  // The search starts at the parent, so the trigger and the cluster may be siblings of this
  // object; a tile without a parent keeps what it has.
  const Engine::SceneObject* parent = GetSceneObject().Parent();
  if (parent == nullptr) return;
  if (replace || !resourceTrigger) resourceTrigger = parent->GetComponentInChildren<Trigger::ResourceTriggerBase>(true);
  if (replace || !resourcesCluster) resourcesCluster = parent->GetComponentInChildren<ResourceCluster>(true);
}

void TileConvertibleBase::OnCreate() {
  _resources.clear();
  for (Resource::ResourceGrowable* resource :
       resourcesCluster->GetSceneObject().GetComponentsInChildren<Resource::ResourceGrowable>()) {
    _resources.emplace_back(resource);
  }
}

void TileConvertibleBase::OnEnable() {
  WhileEnabled(resourceTrigger->onTriggerSatisfied, &TileConvertibleBase::TriggerSatisfied);
  for (const auto& resource : _resources) {
    if (resource) WhileEnabled(resource->OnResourceComplete, &TileConvertibleBase::ResourceComplete);
  }
}

void TileConvertibleBase::OnCharacterExit() {
  // The base must clear _playerOnTile first, or ResetTileResources would find the player still
  // there and put the reset off again.
  TileBase::OnCharacterExit();
  if (_tryResetAfterPlayerExit) {
    _tryResetAfterPlayerExit = false;
    ResetTileResources();
  }
}

void TileConvertibleBase::SetTileData(const TileData& tileData) {
  tileState = tileData.tileState;
  _resetTimes = tileData.resetTimes;
  switch (tileState) {
    case TileState::Unconverted: ActivateResourceVisual(false); break;
    case TileState::Pending: ActivatePendingVisual(); break;
    // Does not raise onConvert, so restoring a converted tile is not reported as a new conversion.
    case TileState::Converted: ActivateGreen(); break;
  }
}

void TileConvertibleBase::ActivatePendingVisual() {
  resourcesCluster->GetSceneObject().SetActive(false);
  resourceTrigger->GetSceneObject().SetActive(true);
}

void TileConvertibleBase::ActivateResourceVisual(bool withAnimation) {
  SetupUnconvertedMaterial();
  resourcesCluster->GetSceneObject().SetActive(true);
  for (const auto& resource : _resources) {
    if (resource) resource->SetGrowth(1, withAnimation);
  }
}

void TileConvertibleBase::ActivateGreen() {
  tileState = TileState::Converted;
  resourceTrigger->GetSceneObject().SetActive(false);
  resourcesCluster->GetSceneObject().SetActive(false);
}

void TileConvertibleBase::TriggerSatisfied() {
  ActivateGreen();
  // Raised after the state is set, so listeners already read Converted.
  onConvert.Raise(*this);
}

void TileConvertibleBase::ResourceComplete(Resource::ResourceGrowable&) {
  // With three plants, the first two completions return here and the third ends the cycle.
  if (++_completedResource < static_cast<int>(_resources.size())) return;
  onResourceComplete.Raise();
  _completedResource = 0;
  ++_resetTimes;
  // With respawnTimes at 2, the first cycle leaves _resetTimes at 1 and the state Unconverted, and
  // the second makes it Pending; while the condition is not met, the state stays as it was.
  if (IsConversionConditionMet()) tileState = _resetTimes >= respawnTimes ? TileState::Pending : TileState::Unconverted;
  App().GetScheduler().After(*this, respawnResourceAfter, [self = Engine::Ref<TileConvertibleBase>(this)] {
    // The tile may be gone when the pause ends, so the Ref is tested first.
    if (self) self->ResetTileResources();
  });
}

void TileConvertibleBase::ResetTileResources() {
  if (_playerOnTile) {
    _tryResetAfterPlayerExit = true;
    return;
  }
  if (IsConversionConditionMet()) {
    ActivatePendingVisual();
  } else {
    ActivateResourceVisual(true);
  }
}

}  // namespace ArcadeIdle::Tile
