/*
 * Builds a path from the nodes of its blocks and answers questions about those nodes. CreatePath
 * gathers the nodes, samples the stretches between them into positions and normals, and then
 * respaces the samples evenly. The two lists run in parallel, so an index means the same point in
 * both. GenerateConnectorNodes adds curved nodes between blocks, which enter the path at the next
 * gathering.
 */
#include "runner/path/path.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "runner/path/active_below.h"
#include "runner/path/block.h"
#include "runner/path/node_complex.h"

namespace Ostwick::PathCreator {

void Path::Describe(Engine::Type<Path>& type) {
  type.Field("transitionHeight", &Path::transitionHeight)
      .Field("positions", &Path::_positions)
      .Field("normals", &Path::_normals)
      .Field("nodes", &Path::_nodes)
      .Field("resolution", &Path::resolution)
      .Field("createdNodes", &Path::_createdNodes)
      .Action("Get Nodes", &Path::GetNodes)
      .Action("Create Path", &Path::CreatePath)
      .Action("TestDistribution", &Path::ApplyDistribute)
      .Action("GenerateConnectorNodes", &Path::GenerateConnectorNodes)
      .Action("ClearCreatedNodes", &Path::ClearCreatedNodes);
}

// Blocks come first and each adds its own nodes, so the path follows hierarchy order and a node
// under no block is left out.
void Path::GetNodes() {
  _nodes.clear();
  _blocks.clear();
  for (Block* block : ActiveBelow<Block>(GetSceneObject())) _blocks.emplace_back(block);
  for (const auto& block : _blocks) {
    block->GetNodes();
    _nodes.insert(_nodes.end(), block->Nodes().begin(), block->Nodes().end());
  }
}

void Path::OnLoaded() {
  // Content may have moved, added or removed nodes since the list was stored.
  if (_nodes.size() != ActiveBelow<NodeComplex>(GetSceneObject()).size()) GetNodes();
}

// The order matters: sampling reads the gathered nodes, and respacing works on the fresh samples.
// With fewer than two nodes both lists end up empty.
void Path::CreatePath() {
  _positions.clear();
  _normals.clear();
  GetNodes();
  GeneratePoints();
  ApplyDistribute();
}

// Solves the quadratic curve for its control point. On one axis, start 0, through 3 and end 2 give
// _p1 = 2 * (3 - 0 - 0.5) = 5, and at t = 0.5 the curve yields 0.5 + 2.5 + 0 = 3.
void Path::SetBezierPoints(const Engine::Vector3& start, const Engine::Vector3& through, const Engine::Vector3& end) {
  _p2 = start;
  _pt = through;
  _p0 = end;
  // So that the curve passes through the through point at its middle.
  _p1 = 2.0f * (through - start / 4.0f - end / 4.0f);
}

void Path::GeneratePoints() {
  const std::size_t count = _nodes.size();
  std::size_t i = 0;
  // Written as i + 1 < count because count is unsigned and count - 1 would wrap round for an empty
  // list.
  while (i + 1 < count) {
    _isBezier = false;
    // A curve needs a node on both sides, so a Bezier flag on the first or last node has no effect
    // and the stretch there is straight.
    if (i + 2 < count && _nodes[i + 1]->isBezier) {
      SetBezierPoints(_nodes[i]->Position(), _nodes[i + 1]->Position(), _nodes[i + 2]->Position());
      _isBezier = true;
    }
    // A curve spans two node gaps and gets twice the samples, which keeps the number per gap
    // equal. GetNode relies on this.
    _updatedResolution = _isBezier ? resolution * 2 : resolution;
    const std::size_t step = _isBezier ? 2 : 1;
    const Engine::Vector3 from = _nodes[i]->Position();
    const Engine::Vector3 to = _nodes[i + 1]->Position();
    const Engine::Vector3 normalFrom = _nodes[i]->Normal();
    const Engine::Vector3 normalTo = _nodes[i + step]->Normal();
    // t stops short of 1, so the node where two stretches meet is sampled once, as the start of
    // the second.
    for (int j = 0; j < _updatedResolution; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(_updatedResolution);
      Engine::Vector3 point;
      if (_isBezier) {
        point = t * t * _p0 + 2 * t * (1 - t) * _p1 + (1 - t) * (1 - t) * _p2;
      } else {
        point = Engine::Math::Lerp(from, to, t);
      }
      _positions.push_back(point);
      _normals.push_back(Engine::Math::Lerp(normalFrom, normalTo, t));
    }
    i += step;
  }
}

// Walks along the samples and lays down points one spacing apart, each in the direction of the
// first sample at least that far away. Samples at 0, 1, 2, 3, 4 give a spacing of 4 / 5 = 0.8 and
// the points 0, 0.8, 1.6, 2.4 and 4; the last gap takes what is left.
void Path::ApplyDistribute() {
  const std::size_t count = _positions.size();
  if (count == 0) return;
  float total = 0;
  for (std::size_t i = 1; i < count; ++i) total += Engine::Math::Distance(_positions[i - 1], _positions[i]);
  const float spacing = total / static_cast<float>(count);

  std::vector<Engine::Vector3> positions{_positions[0]};
  std::vector<Engine::Vector3> normals{_normals[0]};
  std::size_t k = 1;
  // The bound on pass ends the loop when all samples share one spot: spacing is then 0 and k never
  // advances.
  for (std::size_t pass = 0; pass + 1 < count; ++pass) {
    if (k >= count - 1) break;
    float distance = Engine::Math::Distance(positions.back(), _positions[k]);
    bool ended = false;
    while (distance < spacing) {
      ++k;
      if (k >= count - 1) {
        ended = true;
        break;
      }
      distance = Engine::Math::Distance(positions.back(), _positions[k]);
    }
    if (ended) break;
    const Engine::Vector3 last = positions.back();
    positions.push_back(last + spacing * Engine::Math::Normalized(_positions[k] - last));
    normals.push_back(_normals[k]);
  }
  // The final sample is kept out of the walk above and added here, so the path still ends exactly
  // where the samples did.
  positions.push_back(_positions[count - 1]);
  normals.push_back(_normals[count - 1]);
  // Points kept per sample taken; GetNode uses it to turn a point index back into a node index.
  _distributionResolution = static_cast<float>(positions.size()) / static_cast<float>(count);
  _positions = std::move(positions);
  _normals = std::move(normals);
}

// Estimates the node at or ahead of a point from the average number of points per node. With
// resolution 10 and a ratio of 1, point 25 gives ceil(2.5) = 3.
Engine::Ref<NodeBase> Path::GetNode(int pathIndex) const {
  const float perNode = _distributionResolution * static_cast<float>(resolution);
  // Written as a negation so that a NaN is turned away along with zero and negative values.
  if (!(perNode > 0)) return {};
  const double index = std::ceil(static_cast<double>(pathIndex) / static_cast<double>(perNode));
  if (index < 0 || index >= static_cast<double>(_nodes.size())) return {};
  return _nodes[static_cast<std::size_t>(index)];
}

std::ptrdiff_t Path::IndexOf(const Engine::Ref<NodeBase>& node) const {
  const auto found = std::find(_nodes.begin(), _nodes.end(), node);
  return found == _nodes.end() ? -1 : found - _nodes.begin();
}

// Weighs only the last node against the one after it, so the result advances by at most one node
// per call and never goes back. A tie keeps the last node, as does a node that is unknown or
// final.
Engine::Ref<NodeBase> Path::GetClosestNode(const Engine::Vector3& position,
                                           const Engine::Ref<NodeBase>& lastNode) const {
  const std::ptrdiff_t index = IndexOf(lastNode);
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= _nodes.size()) return lastNode;
  const Engine::Ref<NodeBase>& next = _nodes[static_cast<std::size_t>(index) + 1];
  const Engine::Vector3 toNext = position - next->Position();
  const Engine::Vector3 toLast = position - lastNode->Position();
  return Engine::Math::Dot(toNext, toNext) < Engine::Math::Dot(toLast, toLast) ? next : lastNode;
}

Engine::Ref<NodeBase> Path::GetNextNode(const Engine::Ref<NodeBase>& node) const {
  const std::ptrdiff_t index = IndexOf(node);
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= _nodes.size()) return {};
  return _nodes[static_cast<std::size_t>(index) + 1];
}

void Path::GenerateConnectorNodes() {
  ClearCreatedNodes();
  // Connectors gathered since the last generation went with the clearing; the pairs are taken over the rest.
  std::vector<NodeBase*> nodes;
  for (const auto& node : _nodes) {
    if (node) nodes.push_back(node.Get());
  }
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    NodeBase& a = *nodes[i];
    NodeBase& b = *nodes[i + 1];
    const Engine::Ref<Block> block = a.GetBlock();
    // Neighbours in the same block need no connector, nor do two nodes that both have no block.
    if (block == b.GetBlock()) continue;
    const Engine::Vector3 pa = a.Position();
    const Engine::Vector3 pb = b.Position();
    // The connector sits midway in x and z but above the higher node: heights 1 and 3 with a
    // transitionHeight of 2 put it at 5.
    const Engine::Vector3 position((pa.x + pb.x) / 2, std::max(pa.y, pb.y) + transitionHeight, (pa.z + pb.z) / 2);
    Engine::Quaternion ra = a.GetTransform().Rotation();
    Engine::Quaternion rb = b.GetTransform().Rotation();
    // A quaternion and its negative are the same rotation; flipping one makes the average take the
    // shorter way round.
    if (glm::dot(ra, rb) < 0) rb = -rb;
    const Engine::Quaternion halfway = glm::normalize(ra * 0.5f + rb * 0.5f);

    Engine::SceneObject* parent = block ? &block->GetSceneObject() : &a.GetSceneObject();
    Engine::SceneObject& object = GetScene().CreateObject("Node [Procedural]");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(halfway);
    object.SetParent(parent, true);
    auto& node = object.AddComponent<NodeComplex>();
    // Makes the sampling curve from the first block's last node through the connector to the next
    // block.
    node.isBezier = true;
    _createdNodes.emplace_back(node);
  }
}

void Path::ClearCreatedNodes() {
  if (_createdNodes.empty()) return;
  std::vector<Engine::Ref<NodeComplex>> created;
  for (const auto& node : _createdNodes) {
    // Skips nodes already gone and repeated entries, so no object is destroyed twice.
    if (node && std::find(created.begin(), created.end(), node) == created.end()) created.push_back(node);
  }
  _createdNodes.clear();
  // Destroyed at once, not later, because GenerateConnectorNodes checks right afterwards which
  // nodes are still there.
  for (const auto& node : created) App().DestroyImmediate(node->GetSceneObject());
}

}  // namespace Ostwick::PathCreator
