#pragma once
/// Node: one waypoint of a walking graph, with the one-way links to where one can go from it and the working
/// costs of the latest search.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Pathfinding {

class Node : public Engine::Component {
 public:
  static void Describe(Engine::Type<Node>& type);

  float fCost() const { return gCost + hCost; }
  /// Appends node unless it is already listed.
  void AddNeighbor(Node& node);

  bool walkable = false;
  /// Where the node was when its scene started; searches read the live position.
  Engine::Vector3 worldPosition{0, 0, 0};
  /// Squared world units: the cost so far from the search's start, and the estimate on to its target.
  float gCost = 0;
  float hCost = 0;
  std::vector<Engine::Ref<Node>> neighbors;
  /// The predecessor on the best path that the latest search found.
  Engine::Ref<Node> parent;

 protected:
  void OnStart() override;
};

}  // namespace ArcadeIdle::Pathfinding
