/*
 * Adds the opening of a graph node to the unlock, for purchased and restored blocks alike, since
 * both reach this override.
 */
#include "arcade_idle/land/land_block_path.h"

#include "arcade_idle/pathfinding/node.h"

namespace ArcadeIdle::Land {

void LandBlockPath::Describe(Engine::Type<LandBlockPath>& type) {
  type.Base<LandBlock>().Inject(&LandBlockPath::_node);
}

void LandBlockPath::Unlock(bool firstUnlock, std::function<void()> onComplete) {
  LandBlock::Unlock(firstUnlock, std::move(onComplete));
  // Set at once, without waiting for the rise to finish.
  _node->walkable = true;
}

}  // namespace ArcadeIdle::Land
