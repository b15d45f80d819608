#pragma once
/// SimplePathFollower: walks its object from sample point to sample point of a path at a constant speed, and stops
/// at the end.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "runner/follower/i_path_follower.h"

namespace Ostwick::PathCreator {

class Path;

class SimplePathFollower final : public Engine::Component, public IPathFollower {
 public:
  static void Describe(Engine::Type<SimplePathFollower>& type);

  /// Empty: the scene's first path, taken when the scene starts. Needs at least two points.
  Engine::Ref<PathCreator::Path> path;
  /// Moves from the scene's start without being told to.
  bool autoStart = true;
  float speed = 5;  ///< Units per second.

  Engine::Event<>& OnEndReached() override { return _onEndReached; }
  /// The index of the point being walked to over the point count, in [0, 1].
  float RelativePosition() const override;
  void StopFollowPath() override { _canMove = false; }
  void StartFollowPath() override { _canMove = true; }

  /// Samples the path afresh, puts the object on its first point and stands it up along that point's normal.
  void SetRelativePosition();

 private:
  void OnStart() override;
  void OnFrame() override;
  int PointCount() const;

  Engine::Vector3 _destinationPosition{0, 0, 0};
  int _index = 0;
  bool _canMove = false;
  /// The path was found and has enough points; without it the follower stays idle.
  bool _ready = false;
  Engine::Event<> _onEndReached;
};

}  // namespace Ostwick::PathCreator
