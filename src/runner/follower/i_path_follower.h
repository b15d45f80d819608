#pragma once
/// IPathFollower: what every path follower offers: start and stop, how far along it is, and word of the end.
#include "engine/core/event.h"

namespace Ostwick::PathCreator {

class IPathFollower {
 public:
  virtual ~IPathFollower() = default;

  /// Raised when the follower reaches the end of its path.
  virtual Engine::Event<>& OnEndReached() = 0;
  /// 0 at the start of the path to 1 at its end.
  virtual float RelativePosition() const = 0;
  virtual void StopFollowPath() = 0;
  virtual void StartFollowPath() = 0;
};

}  // namespace Ostwick::PathCreator
