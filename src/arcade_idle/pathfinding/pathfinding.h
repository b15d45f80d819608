#pragma once
/// Pathfinding: A* over the walkable waypoints below it, from one world point to another, with the squared
/// distance as both step cost and heuristic.
#include <vector>

#include "arcade_idle/pathfinding/node.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Pathfinding {

class Pathfinding : public Engine::Component {
 public:
  static void Describe(Engine::Type<Pathfinding>& type);

  /// The points to walk through: the node nearest startPos, the nodes of the path after it, and endPos itself;
  /// only endPos when both ends are nearest one node. Empty when there are no nodes or the target node cannot be
  /// reached.
  std::vector<Engine::Vector3> FindPath(const Engine::Vector3& startPos, const Engine::Vector3& endPos);
  /// The node search, leaving in Path() the nodes after start up to and including target, or nothing when target
  /// cannot be reached. An empty start stands for the first active node below, an empty target for the last.
  /// Returns whether target was reached.
  bool FindPath(Engine::Ref<Node> startNode, Engine::Ref<Node> targetNode);

  const std::vector<Engine::Ref<Node>>& Nodes() const { return _nodes; }
  const std::vector<Engine::Ref<Node>>& Path() const { return _path; }

 protected:
  void OnCreate() override;

 private:
  static float Cost(const Node& from, const Node& to);
  void Retrace(Node& start, Node& target);

  std::vector<Engine::Ref<Node>> _nodes;
  std::vector<Engine::Ref<Node>> _path;
  // Kept between searches: the frontier and the settled nodes of the latest one.
  std::vector<Engine::Ref<Node>> openSet;
  std::vector<Engine::Ref<Node>> closedSet;
};

}  // namespace ArcadeIdle::Pathfinding
