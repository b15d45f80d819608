/*
 * Passes load, save and default requests on to the LandManager found on the same object, and turns
 * a block's unlock event into a call of the save callback. The manager is looked up once, on
 * creation. Without it an error is logged, nothing is subscribed and both getters return an empty
 * list.
 */
#include "arcade_idle/samples/land_blocks_entity.h"

#include "arcade_idle/land/land_block.h"
#include "arcade_idle/land/land_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Samples {

void LandBlocksEntity::OnCreate() {
  _manager = GetSceneObject().GetComponent<Land::LandManager>();
  if (!_manager) Engine::Log::Error("{}: needs the object's LandManager beside it", DebugName());
}

void LandBlocksEntity::OnEnable() {
  if (!_manager) return;
  for (const Engine::Ref<Land::LandBlock>& block : _manager->Lands()) {
    if (block) block->onLandBlockUnlocked.Add(this, &LandBlocksEntity::Unlocked);
  }
}

// Mirrors OnEnable, so that switching the object off and on does not subscribe a block twice and
// save twice for one unlock.
void LandBlocksEntity::OnDisable() {
  if (!_manager) return;
  for (const Engine::Ref<Land::LandBlock>& block : _manager->Lands()) {
    if (block) block->onLandBlockUnlocked.Remove(this, &LandBlocksEntity::Unlocked);
  }
}

void LandBlocksEntity::Unlocked(Land::LandBlock&) {
  if (_onSave) _onSave();
}

void LandBlocksEntity::SetEntity(std::vector<Land::LandEntity> entity) {
  if (_manager) _manager->SetEntity(entity);
}

std::vector<Land::LandEntity> LandBlocksEntity::GetEntity() {
  return _manager ? _manager->GetEntity() : std::vector<Land::LandEntity>{};
}

std::vector<Land::LandEntity> LandBlocksEntity::GetEntityDefault() {
  return _manager ? _manager->GetEntityDefault() : std::vector<Land::LandEntity>{};
}

}  // namespace ArcadeIdle::Samples
