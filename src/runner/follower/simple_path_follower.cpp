/*
 * Steers an object along the sampled points of a Path. OnStart finds a path if none is set,
 * samples it, and aims at the second point; OnFrame then steps towards the stored destination and
 * moves on to the next index near each point. Movement needs both flags: _ready, set once by
 * OnStart, and _canMove, which the start and stop calls switch.
 */
#include "runner/follower/simple_path_follower.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "runner/path/path.h"

namespace Ostwick::PathCreator {

void SimplePathFollower::Describe(Engine::Type<SimplePathFollower>& type) {
  type.Field("path", &SimplePathFollower::path)
      .Field("autoStart", &SimplePathFollower::autoStart)
      .Field("speed", &SimplePathFollower::speed)
      .Action("SetRelativePosition", &SimplePathFollower::SetRelativePosition);
}

int SimplePathFollower::PointCount() const { return path ? static_cast<int>(path->Positions().size()) : 0; }

float SimplePathFollower::RelativePosition() const {
  const int count = PointCount();
  // Keeps the division below from running on a zero count. With 20 points, an _index of 5 gives
  // 0.25, and the _index of 20 left at the end gives 1.
  if (count == 0) return 0;
  return Engine::Math::Clamp01(static_cast<float>(_index) / static_cast<float>(count));
}

void SimplePathFollower::OnStart() {
  if (!path) {
    for (Engine::SceneObject* root : GetScene().RootObjects()) {
      if (Path* found = root->GetComponentInChildren<Path>()) {
        path = *found;
        break;
      }
    }
  }
  if (!path) {
    Engine::Log::Error("{}: there is no path to follow", DebugName());
    return;
  }
  path->CreatePath();
  if (PointCount() < 2) {
    Engine::Log::Error("{}: its path has {} points, and it needs at least two", DebugName(), PointCount());
    return;
  }
  _ready = true;
  _index = 1;
  _destinationPosition = path->Positions()[1];
  _canMove = autoStart;
}

void SimplePathFollower::OnFrame() {
  if (!_canMove || !_ready) return;
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 position = transform.Position();
  const Engine::Vector3 heading = _destinationPosition;
  const Engine::Vector3 direction = Engine::Math::Normalized(heading - position);
  const Engine::Vector3 toDestination = heading - position;
  // Compares squared lengths, so a point counts as reached from less than one unit away. The
  // heading was copied earlier, so this frame still moves towards the old point.
  if (Engine::Math::Dot(toDestination, toDestination) < 1) {
    ++_index;
    if (_index < PointCount()) {
      _destinationPosition = path->Positions()[static_cast<std::size_t>(_index)];
    } else {
      _canMove = false;
      _onEndReached.Raise();
    }
  }
  const float step = speed * DeltaTime();
  const float remaining = Engine::Math::Magnitude(toDestination);
  // Lands on the point instead of passing it: at speed 5 a 0.1 s frame steps 0.5, so with 0.3
  // remaining the object is put on the heading.
  transform.SetPosition(step >= remaining ? heading : position + direction * step);
}

void SimplePathFollower::SetRelativePosition() {
  if (!path) return;
  path->CreatePath();
  if (path->Positions().empty()) return;
  Engine::Transform& transform = GetTransform();
  transform.SetPosition(path->Positions()[0]);
  transform.SetRotation(Engine::Math::FromToRotation(transform.Up(), path->Normals()[0]) * transform.Rotation());
}

}  // namespace Ostwick::PathCreator
