#pragma once
/// ComplexPathFollower: moves its object along a path at a speed that nodes may shape, can loop, stops at and
/// reports trigger nodes, announces the next block as it comes near, and can turn the object with the path.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "runner/follower/i_path_follower.h"

namespace Ostwick::PathCreator {

class Block;
class NodeComplex;
class Path;

class ComplexPathFollower final : public Engine::Component, public IPathFollower {
 public:
  /// How the object turns while it moves.
  enum class FollowRotation { None = 0, Normal = 1, Forward = 2, HardTurn = 3 };

  static void Describe(Engine::Type<ComplexPathFollower>& type);

  /// Every node of it must be a NodeComplex; looping needs at least one block.
  Engine::Ref<PathCreator::Path> path;
  bool followOnStart = false;
  bool stopOnTrigger = true;
  /// How fast the speed multiplier moves towards a node's, per second.
  float smoothSpeed = 5;
  FollowRotation followRotation = FollowRotation::None;
  bool loop = false;
  /// In [0, 1]: while moving, the index of the point moved to over the point count; where SetRelativePosition puts
  /// the object.
  float relativePosition = 0;
  float moveSpeed = 10;     ///< Units per second, before the multiplier.
  float rotationSpeed = 5;  ///< Degrees per second, when turning forward.

  /// Raised with a trigger node when the follower reaches it.
  Engine::Event<NodeComplex&> onTriggerReached;
  /// Raised with the block of the node ahead when that block is a new one; nullptr for a node outside any block.
  Engine::Event<Block*> onApproachingBlock;

  Engine::Event<>& OnEndReached() override { return _onEndReached; }
  float RelativePosition() const override { return relativePosition; }
  /// Samples the path afresh and follows it from its first point.
  void StartFollowPath() override;
  void StopFollowPath() override { _follow = false; }
  /// Goes back to the first point: stops there if it is a stopping trigger, else follows on.
  void StartFollow();
  /// Samples the path afresh and puts the object at relativePosition along it, stood up along the normal there.
  void SetRelativePosition();

  bool Follow() const { return _follow; }
  const Engine::Ref<NodeComplex>& ActiveNodeComplex() const { return _activeNodeComplex; }
  float MoveSpeed() const { return moveSpeed; }
  void SetMoveSpeed(float speed) { moveSpeed = speed; }
  float SpeedMultiplier() const { return _speedMultiplier; }

 private:
  void OnStart() override;
  void OnFrame() override;
  /// Whether the path meets this follower's needs; logs the first fault once.
  bool PathIsUsable();
  void BackToStart();
  void StepTowards(const Engine::Vector3& point);
  void TurnTowards(std::size_t index, float maxDegrees);
  int PointCount() const;

  int _index = 0;
  Engine::Ref<NodeComplex> _activeNodeComplex;
  Engine::Ref<Block> _nextBlock;
  bool _follow = false;
  bool _faultLogged = false;
  Engine::Event<> _onEndReached;
  float _speedMultiplier = 1;
};

}  // namespace Ostwick::PathCreator

namespace Engine {
template <typename E>
struct EnumNames;

template <>
struct EnumNames<Ostwick::PathCreator::ComplexPathFollower::FollowRotation> {
  using E = Ostwick::PathCreator::ComplexPathFollower::FollowRotation;
  static constexpr std::array<std::pair<E, std::string_view>, 4> values{
      {{E::None, "None"}, {E::Normal, "Normal"}, {E::Forward, "Forward"}, {E::HardTurn, "HardTurn"}}};
};
}  // namespace Engine
