/*
 * Searches a graph of nodes gathered in OnCreate. The overload for points picks the nodes nearest
 * the two ends, runs the overload for nodes and turns the resulting _path into positions. The node
 * search settles one node after another until it takes out the target, and Retrace then follows
 * the parent links back. Costs and parents are written on the nodes themselves, so each search
 * overwrites what the one before left there.
 */
#include "arcade_idle/pathfinding/pathfinding.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Pathfinding {

using Engine::Ref;
using Engine::Vector3;

namespace {

/// fCost values closer than this count as equal, and the lower hCost decides.
constexpr float CostTie = 0.1f;

float SquaredDistance(const Vector3& a, const Vector3& b) {
  const Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

bool Contains(const std::vector<Ref<Node>>& nodes, const Node& node) {
  return std::ranges::any_of(nodes, [&](const Ref<Node>& entry) { return entry.Get() == &node; });
}

}  // namespace

void Pathfinding::Describe(Engine::Type<Pathfinding>& /*type*/) {}

void Pathfinding::OnCreate() {
  _nodes.clear();
  for (Node* node : GetSceneObject().GetComponentsInChildren<Node>(true)) _nodes.emplace_back(node);
}

// Squares favour many short links: two of length 5 cost 50 together, one of length 10 costs 100.
float Pathfinding::Cost(const Node& from, const Node& to) {
  return SquaredDistance(from.GetTransform().Position(), to.GetTransform().Position());
}

std::vector<Vector3> Pathfinding::FindPath(const Vector3& startPos, const Vector3& endPos) {
  Node* start = nullptr;
  Node* target = nullptr;
  float startDistance = INFINITY;
  float targetDistance = INFINITY;
  for (const Ref<Node>& entry : _nodes) {
    Node* node = entry.Get();
    // The list dates from OnCreate, so a reference may have gone empty since.
    if (node == nullptr) continue;
    const Vector3 position = node->GetTransform().Position();
    // On a tie the earlier node stays. walkable is not looked at here, so when the node nearest
    // endPos is not walkable and differs from the start, the search fails.
    if (const float d = SquaredDistance(position, startPos); d < startDistance) {
      startDistance = d;
      start = node;
    }
    if (const float d = SquaredDistance(position, endPos); d < targetDistance) {
      targetDistance = d;
      target = node;
    }
  }
  if (start == nullptr) {
    _path.clear();
    return {};
  }
  if (start == target) return {endPos};
  if (!FindPath(Ref<Node>(start), Ref<Node>(target))) return {};

  std::vector<Vector3> points;
  // The two extra places are for the start node, which _path leaves out, and endPos. A route A, B,
  // C gives _path B, C and four points: A, B, C, endPos.
  points.reserve(_path.size() + 2);
  points.push_back(start->GetTransform().Position());
  for (const Ref<Node>& node : _path) points.push_back(node->GetTransform().Position());
  points.push_back(endPos);
  return points;
}

bool Pathfinding::FindPath(Ref<Node> startNode, Ref<Node> targetNode) {
  if (!startNode) startNode = GetSceneObject().GetComponentInChildren<Node>();
  if (!targetNode) {
    const std::vector<Node*> active = GetSceneObject().GetComponentsInChildren<Node>();
    if (!active.empty()) targetNode = active.back();
  }
  // Cleared ahead of the early return, so a failed search leaves Path() empty.
  openSet.clear();
  closedSet.clear();
  _path.clear();
  if (!startNode || !targetNode) return false;
  Node& start = *startNode;
  Node& target = *targetNode;

  // The start's parent may date from an earlier search; Retrace stops at the start before
  // following it.
  start.gCost = 0;
  start.hCost = Cost(start, target);
  openSet.emplace_back(start);
  while (!openSet.empty()) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < openSet.size(); ++i) {
      const Node& candidate = *openSet[i];
      const Node& current = *openSet[best];
      // A candidate with fCost 10.05 and hCost 2 beats a current best of 10 and 5: the totals
      // differ by less than CostTie, and it is nearer the target.
      if (candidate.fCost() < current.fCost() ||
          (std::abs(candidate.fCost() - current.fCost()) < CostTie && candidate.hCost < current.hCost)) {
        best = i;
      }
    }
    // Refers to the node, not to its slot in openSet, so it stays valid after the erase.
    Node& current = *openSet[best];
    openSet.erase(openSet.begin() + static_cast<std::ptrdiff_t>(best));
    closedSet.emplace_back(current);
    // Tested when the target is taken out, not when it is first seen, so a cheaper link found in
    // between can still replace its parent.
    if (&current == &target) {
      Retrace(start, target);
      return true;
    }

    for (const Ref<Node>& link : current.neighbors) {
      Node* neighbor = link.Get();
      if (neighbor == nullptr || !neighbor->walkable || Contains(closedSet, *neighbor)) continue;
      const float g = current.gCost + Cost(current, *neighbor);
      const bool open = Contains(openSet, *neighbor);
      // Outside the open set gCost may be left over from an earlier search, so it is compared just
      // for nodes already open.
      if (g < neighbor->gCost || !open) {
        neighbor->gCost = g;
        neighbor->hCost = Cost(*neighbor, target);
        neighbor->parent = current;
        if (!open) openSet.emplace_back(*neighbor);
      }
    }
  }
  return false;
}

// When start and target are the same node, the loop does not run and the path is empty.
void Pathfinding::Retrace(Node& start, Node& target) {
  // Every node but the start was given its parent by this search, from a settled node, so the chain ends at the
  // start within as many steps as there are settled nodes.
  std::vector<Ref<Node>> path;
  for (Node* node = &target; node != nullptr && node != &start && path.size() < closedSet.size();
       node = node->parent.Get()) {
    path.emplace_back(*node);
  }
  std::ranges::reverse(path);
  _path = std::move(path);
}

}  // namespace ArcadeIdle::Pathfinding
