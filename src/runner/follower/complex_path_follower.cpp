/*
 * Walks the sampled points of a path in order. StartFollowPath samples and checks the path and
 * puts the object on point 0; each frame then moves it towards the point at _index and, once
 * there, advances the index and looks up the nearest node. A change of node is what raises the
 * trigger and block events. StepTowards does the moving, eases the speed multiplier and turns the
 * object.
 */
#include "runner/follower/complex_path_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "runner/path/block.h"
#include "runner/path/node_complex.h"
#include "runner/path/path.h"

namespace Ostwick::PathCreator {

void ComplexPathFollower::Describe(Engine::Type<ComplexPathFollower>& type) {
  type.Field("path", &ComplexPathFollower::path)
      .Field("followOnStart", &ComplexPathFollower::followOnStart)
      .Field("stopOnTrigger", &ComplexPathFollower::stopOnTrigger)
      .Field("smoothSpeed", &ComplexPathFollower::smoothSpeed)
      .Field("followRotation", &ComplexPathFollower::followRotation)
      .Field("loop", &ComplexPathFollower::loop)
      .Field("relativePosition", &ComplexPathFollower::relativePosition)
      .Field("moveSpeed", &ComplexPathFollower::moveSpeed)
      .Field("rotationSpeed", &ComplexPathFollower::rotationSpeed)
      .Field("speedMultiplier", &ComplexPathFollower::_speedMultiplier)
      .Action("StartFollowPath", &ComplexPathFollower::StartFollowPath)
      .Action("SetRelativePosition", &ComplexPathFollower::SetRelativePosition);
}

int ComplexPathFollower::PointCount() const { return path ? static_cast<int>(path->Positions().size()) : 0; }

void ComplexPathFollower::OnStart() {
  if (followOnStart) StartFollowPath();
}

// The tests run in this order because the later ones dereference the path that the first one
// checks.
bool ComplexPathFollower::PathIsUsable() {
  const char* fault = nullptr;
  if (!path) {
    fault = "has no path";
  } else if (path->Positions().empty() || path->Nodes().empty()) {
    fault = "has a path without points";
  } else if (loop && !path->HasBlock()) {
    fault = "loops on a path without blocks";
  } else {
    // BackToStart and OnFrame cast nodes to NodeComplex and use the result untested; they rely on
    // this loop.
    for (const auto& node : path->Nodes()) {
      if (dynamic_cast<NodeComplex*>(node.Get()) == nullptr) {
        fault = "has a path with a node that is not a NodeComplex";
        break;
      }
    }
  }
  if (fault == nullptr) return true;
  if (!_faultLogged) Engine::Log::Error("{} {}", DebugName(), fault);
  _faultLogged = true;
  return false;
}

void ComplexPathFollower::StartFollowPath() {
  // Sampling comes before the check, which looks at the sampled points.
  if (path) path->CreatePath();
  if (!PathIsUsable()) {
    _follow = false;
    return;
  }
  StartFollow();
  _follow = true;
}

// Needs at least one point and one node, as it takes the first of each. The speed multiplier is
// kept, so a new lap goes on at the speed of the last.
void ComplexPathFollower::BackToStart() {
  _index = 0;
  relativePosition = 0;
  GetTransform().SetPosition(path->Positions()[0]);
  _activeNodeComplex = Engine::Ref<NodeComplex>(dynamic_cast<NodeComplex*>(path->Nodes()[0].Get()));
  // The first block counts as already known, so it is not announced while the nodes ahead lie in
  // it.
  _nextBlock = path->HasBlock() ? path->Blocks()[0] : Engine::Ref<Block>();
}

void ComplexPathFollower::StartFollow() {
  if (!PathIsUsable()) return;
  BackToStart();
  if (_activeNodeComplex->isTrigger) {
    if (stopOnTrigger) _follow = false;
    onTriggerReached.Raise(*_activeNodeComplex);
  } else {
    _follow = true;
  }
}

void ComplexPathFollower::SetRelativePosition() {
  if (!path) return;
  path->CreatePath();
  const int count = PointCount();
  if (count == 0) return;
  // With 20 points, 0.5 gives index 10; 1 would give 20 and is held to 19. The next line holds
  // negative values to 0.
  const int index = std::min(static_cast<int>(std::floor(relativePosition * static_cast<float>(count))), count - 1);
  const auto at = static_cast<std::size_t>(std::max(index, 0));
  Engine::Transform& transform = GetTransform();
  transform.SetPosition(path->Positions()[at]);
  // Adds the shortest turn from the present up to the normal on top of the current rotation, so
  // the object tips over without being given a new heading.
  transform.SetRotation(Engine::Math::FromToRotation(transform.Up(), path->Normals()[at]) * transform.Rotation());
}

void ComplexPathFollower::OnFrame() {
  if (!_follow) return;
  const int count = PointCount();
  // The path may have lost its points since the start.
  if (count == 0 || path->Nodes().empty()) {
    _follow = false;
    return;
  }
  if (_index >= count) {
    // Raised at the end of each lap too when looping.
    _onEndReached.Raise();
    if (!loop) {
      _follow = false;
      return;
    }
    // The object now stands on point 0, so the code below heads for point 1 in this same frame.
    BackToStart();
  }
  const auto& points = path->Positions();
  // StepTowards lands exactly on a point within reach; the tolerance leaves room for rounding.
  if (Engine::Math::Distance(GetTransform().Position(), points[static_cast<std::size_t>(_index)]) > 0.0001f) {
    StepTowards(points[static_cast<std::size_t>(_index)]);
    return;
  }
  ++_index;
  if (_index >= count) return;  // the end is handled next frame
  StepTowards(points[static_cast<std::size_t>(_index)]);

  const Engine::Ref<NodeBase> active(_activeNodeComplex);
  // Looks from the point now headed for, not from the object, and only on frames that advance the
  // index.
  const Engine::Ref<NodeBase> node = path->GetClosestNode(points[static_cast<std::size_t>(_index)], active);
  if (node == active) return;
  _activeNodeComplex = Engine::Ref<NodeComplex>(dynamic_cast<NodeComplex*>(node.Get()));
  const Engine::Ref<NodeBase> next = path->GetNextNode(node);
  if (_activeNodeComplex->isTrigger) {
    // Stops before the event, so a listener that starts the follower again is not overruled.
    if (stopOnTrigger) _follow = false;
    onTriggerReached.Raise(*_activeNodeComplex);
  }
  if (next) {
    const Engine::Ref<Block> block = next->GetBlock();
    // A block is announced once while successive nodes lie in it; without a block, each change of
    // node announces nullptr again.
    if (!block || block != _nextBlock) {
      _nextBlock = block;
      onApproachingBlock.Raise(block.Get());
    }
  }
}

void ComplexPathFollower::StepTowards(const Engine::Vector3& point) {
  const float dt = DeltaTime();
  const float target =
      _activeNodeComplex && _activeNodeComplex->overrideSpeed ? _activeNodeComplex->speedMultiplier : 1;
  // With smoothSpeed 5, going from 1 to 2 takes 0.2 seconds.
  _speedMultiplier = Engine::Math::MoveTowards(_speedMultiplier, target, smoothSpeed * dt);

  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 position = transform.Position();
  const Engine::Vector3 toPoint = point - position;
  const float reach = moveSpeed * _speedMultiplier * dt;
  const float distance = Engine::Math::Magnitude(toPoint);
  // A step ends at the point even when reach is longer: with reach 0.5 and the point 0.2 away, the
  // object moves 0.2.
  transform.SetPosition(distance <= reach ? point : position + Engine::Math::Normalized(toPoint) * reach);

  const int count = PointCount();
  const auto index = static_cast<std::size_t>(_index);
  switch (followRotation) {
    case FollowRotation::None: break;
    case FollowRotation::Normal: {
      const Engine::Vector3 up = transform.Up();
      const Engine::Vector3 normal = path->Normals()[index];
      const Engine::Vector3 toNormal = normal - up;
      const float maxStep = _speedMultiplier * dt;
      const float length = Engine::Math::Magnitude(toNormal);
      // Moves the up vector in a straight line towards the normal. A length of 0 takes the first
      // branch, which avoids dividing by it.
      const Engine::Vector3 stepped = length <= maxStep ? normal : up + toNormal / length * maxStep;
      transform.SetRotation(Engine::Math::FromToRotation(up, stepped) * transform.Rotation());
      break;
    }
    case FollowRotation::Forward: {
      // Looks a tenth of the path ahead, rounded up: 10 points for a count of 95. From index 85 on
      // there is no such point, and the rotation stays as it is.
      const std::size_t ahead = index + static_cast<std::size_t>(std::ceil(static_cast<float>(count) / 10.0f));
      if (ahead < static_cast<std::size_t>(count)) TurnTowards(ahead, rotationSpeed * dt);
      break;
    }
    case FollowRotation::HardTurn:
      // At a multiplier of 1 this allows 20 degrees per second; rotationSpeed plays no part.
      if (index + 1 < static_cast<std::size_t>(count)) TurnTowards(index + 1, _speedMultiplier * 20 * dt);
      break;
  }
  // Stays below 1: on the last of 50 points it is 49 / 50 = 0.98.
  relativePosition = static_cast<float>(_index) / static_cast<float>(count);
}

void ComplexPathFollower::TurnTowards(std::size_t index, float maxDegrees) {
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 direction = Engine::Math::Normalized(path->Positions()[index] - transform.Position());
  const Engine::Quaternion look = Engine::Math::LookRotation(direction);
  const Engine::Quaternion current = transform.Rotation();
  // The absolute value is taken because a quaternion and its negative are the same rotation.
  // Nearly equal rotations snap to the goal.
  if (std::abs(glm::dot(current, look)) > 0.999999f || Engine::Math::Angle(current, look) == 0) {
    transform.SetRotation(look);
  } else {
    transform.SetRotation(Engine::Math::RotateTowards(current, look, maxDegrees));
  }
}

}  // namespace Ostwick::PathCreator
