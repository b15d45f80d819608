#pragma once
/// PlayerAim: a child of a complex follower that turns towards the first target of the block being approached while
/// that target is still ahead, and back to straight on otherwise.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Ostwick::PathCreator {

class Block;
class ComplexPathFollower;

class PlayerAim final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerAim>& type);

  /// Share of the remaining turn taken per second.
  float speed = 5;
  /// A target counts as ahead while it is more than this much further along z than the object.
  float distanceAhead = 1;

  /// Forgets the target until the next block is announced.
  void CancelTarget() { _hasTarget = false; }
  bool HasTarget() const { return _hasTarget; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnApproachingBlock(Block* nextBlock);

  Engine::Ref<ComplexPathFollower> _complexPathFollower;
  bool _hasTarget = false;
  Engine::Vector3 _target{0, 0, 0};
};

}  // namespace Ostwick::PathCreator
