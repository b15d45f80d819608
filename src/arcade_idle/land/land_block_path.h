#pragma once
/// LandBlockPath: a land block that also opens its waypoint of the walking graph when it is unlocked.
#include "arcade_idle/land/land_block.h"

namespace ArcadeIdle::Pathfinding {
class Node;
}

namespace ArcadeIdle::Land {

class LandBlockPath : public LandBlock {
 public:
  static void Describe(Engine::Type<LandBlockPath>& type);

  /// Unlocks the block, then makes its node walkable.
  void Unlock(bool firstUnlock, std::function<void()> onComplete = {}) override;

 private:
  Engine::Ref<Pathfinding::Node> _node;
};

}  // namespace ArcadeIdle::Land
