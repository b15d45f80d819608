#pragma once
/// Block: a section of a path, holding the nodes below it and the aim targets that stand in it.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Ostwick::PathCreator {

class NodeBase;
class Path;
class Target;

class Block : public Engine::Component {
 public:
  static void Describe(Engine::Type<Block>&) {}

  /// As the last GetNodes() found them.
  const std::vector<Engine::Ref<NodeBase>>& Nodes() const { return _nodes; }
  /// The active targets below the block, in hierarchy order, as the scene started with them.
  const std::vector<Engine::Ref<Target>>& Targets() const { return _targets; }
  /// The nearest path on this object or above; found on first use and kept.
  Engine::Ref<PathCreator::Path> GetPath();

  /// Gathers the active nodes on the block's object and below it, in hierarchy order.
  void GetNodes();

 protected:
  void OnStart() override;

 private:
  std::vector<Engine::Ref<NodeBase>> _nodes;
  Engine::Ref<PathCreator::Path> _path;
  std::vector<Engine::Ref<Target>> _targets;
};

}  // namespace Ostwick::PathCreator
