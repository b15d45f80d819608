/*
 * Listens to the path follower found on its object or a parent, keeps the position of the
 * approached block's first target, and turns a little towards its goal every frame.
 */
#include "runner/follower/player_aim.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "runner/follower/complex_path_follower.h"
#include "runner/path/block.h"
#include "runner/path/target.h"

namespace Ostwick::PathCreator {

void PlayerAim::Describe(Engine::Type<PlayerAim>& type) {
  type.Field("speed", &PlayerAim::speed)
      .Field("distanceAhead", &PlayerAim::distanceAhead)
      .Action("CancelTarget", &PlayerAim::CancelTarget);
}

void PlayerAim::OnCreate() {
  _complexPathFollower = GetSceneObject().GetComponentInParent<ComplexPathFollower>(true);
  if (!_complexPathFollower) Engine::Log::Error("{} has no ComplexPathFollower on its object or above", DebugName());
}

void PlayerAim::OnEnable() {
  // Needs the follower that OnCreate looked up; without one no target is ever set.
  if (_complexPathFollower) WhileEnabled(_complexPathFollower->onApproachingBlock, &PlayerAim::OnApproachingBlock);
}

void PlayerAim::OnApproachingBlock(Block* nextBlock) {
  if (nextBlock != nullptr && !nextBlock->Targets().empty() && nextBlock->Targets().front()) {
    // Copies the position at the moment of the announcement, so a target that moves later is not
    // tracked.
    _target = nextBlock->Targets().front()->GetTransform().Position();
    _hasTarget = true;
  } else {
    _hasTarget = false;
  }
}

void PlayerAim::OnFrame() {
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 position = transform.Position();
  Engine::Quaternion goal = Engine::Math::Identity();
  if (_hasTarget && _target.z - position.z > distanceAhead) {
    goal = Engine::Math::LookRotation(_target - position);
  }
  // At speed 5 and a frame of 0.02 seconds, a tenth of the remaining turn is taken, so the turn
  // slows as it nears the goal.
  transform.SetLocalRotation(Engine::Math::Slerp(transform.LocalRotation(), goal, DeltaTime() * speed));
}

}  // namespace Ostwick::PathCreator
