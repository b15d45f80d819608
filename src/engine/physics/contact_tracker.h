#pragma once
/// ContactTracker: remembers which colliders touched in the last physics step and tells the components of both
/// sides when a pair starts, goes on or stops touching, in the order the colliders joined.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/collision.h"

namespace Engine {
class Scene;
}

namespace Engine::PhysicsDetail {

/// Two colliders touching in one step, the one that joined first in front.
struct Touch {
  std::uint64_t firstId = 0;
  std::uint64_t secondId = 0;
  Ref<Collider> first;
  Ref<Collider> second;
  Ref<Rigidbody> firstBody;
  Ref<Rigidbody> secondBody;
  bool trigger = false;
  /// As first sees them: normals point from second towards first.
  std::vector<ContactPoint> contacts;
  /// Newton seconds the solver pushed first with.
  Vector3 impulse{0, 0, 0};
};

class ContactTracker {
 public:
  /// Takes the touches of a step (at most one for each pair, in any order) in place of the last step's and
  /// tells both sides: every exit, then every entry, then every stay, each group by pair.
  void Update(std::vector<Touch> touches);
  /// The collider is leaving the simulation: each pair it is in ends now, and both sides hear exit at once, while
  /// it still exists.
  void Leave(std::uint64_t colliderId);
  /// scene is going: each pair with a collider in it ends now, and only the sides outside it hear exit.
  void LeaveScene(const Scene& scene);
  bool Empty() const { return _pairs.empty(); }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  enum class Moment { Enter, Stay, Exit };

  static void Deliver(const Touch& touch, Moment moment);
  static void Tell(const Touch& touch, Moment moment, bool firstSide);
  static bool InScene(const Ref<Collider>& collider, const Scene& scene);

  std::map<Key, Touch> _pairs;
};

}  // namespace Engine::PhysicsDetail
