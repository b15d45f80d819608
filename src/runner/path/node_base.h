#pragma once
/// NodeBase: a point of a path, placed by its scene object; the path samples its stretches from the nodes' places.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Ostwick::PathCreator {

class Block;
class Path;

class NodeBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<NodeBase>& type);

  /// The stretch from the node before this one to the node after it is a quadratic Bezier curve through this one.
  bool isBezier = false;

  /// The nearest path on this object or above; found on first use and kept.
  Engine::Ref<PathCreator::Path> GetPath();
  /// The nearest block on this object or above; found on first use and kept.
  Engine::Ref<PathCreator::Block> GetBlock();

  /// World space.
  Engine::Vector3 Position() const;
  /// The node's world up direction.
  Engine::Vector3 Normal() const;

 private:
  Engine::Ref<PathCreator::Path> _path;
  Engine::Ref<PathCreator::Block> _block;
};

}  // namespace Ostwick::PathCreator
