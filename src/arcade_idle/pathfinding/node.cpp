/*
 * Keeps a waypoint's links free of duplicates and notes its position at start.
 */
#include "arcade_idle/pathfinding/node.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace ArcadeIdle::Pathfinding {

void Node::Describe(Engine::Type<Node>& type) {
  type.Field("walkable", &Node::walkable).Field("neighbors", &Node::neighbors);
}

// Linking A to B leaves B's list alone, so a two-way path takes two calls.
void Node::AddNeighbor(Node& node) {
  if (std::ranges::find(neighbors, Engine::Ref<Node>(node)) == neighbors.end()) neighbors.emplace_back(node);
}

void Node::OnStart() { worldPosition = GetTransform().Position(); }

}  // namespace ArcadeIdle::Pathfinding
