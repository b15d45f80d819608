#pragma once
/// Path: the sample points, each with an up normal, that followers walk along, built from the nodes of the blocks
/// below it: straight stretches between nodes, a quadratic Bezier curve through each node flagged for one, then
/// spread out to near-equal spacing.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Ostwick::PathCreator {

class Block;
class NodeBase;
class NodeComplex;

class Path final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Path>& type);

  /// How far above the higher of two nodes a connector between blocks rises, in world units.
  float transitionHeight = 3;
  /// Samples per straight stretch; a Bezier stretch takes twice as many.
  int resolution = 10;

  /// World positions of the samples; as many as Normals.
  const std::vector<Engine::Vector3>& Positions() const { return _positions; }
  const std::vector<Engine::Vector3>& Normals() const { return _normals; }
  const std::vector<Engine::Ref<NodeBase>>& Nodes() const { return _nodes; }
  const std::vector<Engine::Ref<Block>>& Blocks() const { return _blocks; }
  bool HasBlock() const { return !_blocks.empty(); }
  /// Connector nodes made by GenerateConnectorNodes, until cleared.
  const std::vector<Engine::Ref<NodeComplex>>& CreatedNodes() const { return _createdNodes; }

  /// Gathers the active blocks below the path, in hierarchy order, and their nodes, block by block.
  void GetNodes();
  /// Gathers the nodes and samples them afresh, then spreads the samples out.
  void CreatePath();
  /// Spreads the current samples out again.
  void ApplyDistribute();

  /// The node whose stretch a sample index lies on, roughly; empty past the last node and before any CreatePath.
  Engine::Ref<NodeBase> GetNode(int pathIndex) const;
  /// lastNode, or the node after it when position is strictly closer to that one. A node not on the path comes
  /// back as it is.
  Engine::Ref<NodeBase> GetClosestNode(const Engine::Vector3& position, const Engine::Ref<NodeBase>& lastNode) const;
  /// Empty for the last node and for one not on the path.
  Engine::Ref<NodeBase> GetNextNode(const Engine::Ref<NodeBase>& node) const;

  /// Puts a raised Bezier node between each two consecutive nodes of different blocks, as the first block's last
  /// child, so that followers hop from block to block once the nodes are gathered again. Replaces earlier ones.
  void GenerateConnectorNodes();
  /// Destroys the connector nodes at once.
  void ClearCreatedNodes();

 private:
  void OnLoaded() override;
  void GeneratePoints();
  void SetBezierPoints(const Engine::Vector3& start, const Engine::Vector3& through, const Engine::Vector3& end);
  std::ptrdiff_t IndexOf(const Engine::Ref<NodeBase>& node) const;

  std::vector<Engine::Vector3> _positions;
  std::vector<Engine::Vector3> _normals;
  std::vector<Engine::Ref<Block>> _blocks;
  std::vector<Engine::Ref<NodeBase>> _nodes;
  // The Bezier curve being sampled: its end, control point, start and the point it passes through.
  Engine::Vector3 _p0{0, 0, 0};
  Engine::Vector3 _p1{0, 0, 0};
  Engine::Vector3 _p2{0, 0, 0};
  Engine::Vector3 _pt{0, 0, 0};
  bool _isBezier = false;
  std::vector<Engine::Ref<NodeComplex>> _createdNodes;
  int _updatedResolution = 0;
  /// Spread-out sample count over sampled count; 0 until the first CreatePath of this run.
  float _distributionResolution = 0;
};

}  // namespace Ostwick::PathCreator
