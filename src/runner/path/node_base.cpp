/*
 * Gives the path a node's place and up direction, read from the transform at each call, so a moved
 * node counts at the next sampling. GetBlock lets Path tell where one block ends and another
 * begins.
 */
#include "runner/path/node_base.h"

#include "engine/scene/scene_object.h"
#include "runner/path/block.h"
#include "runner/path/path.h"

namespace Ostwick::PathCreator {

void NodeBase::Describe(Engine::Type<NodeBase>& type) { type.Field("isBezier", &NodeBase::isBezier); }

Engine::Ref<Path> NodeBase::GetPath() {
  if (!_path) _path = GetSceneObject().GetComponentInParent<Path>(true);
  return _path;
}

Engine::Ref<Block> NodeBase::GetBlock() {
  if (!_block) _block = GetSceneObject().GetComponentInParent<Block>(true);
  return _block;
}

Engine::Vector3 NodeBase::Position() const { return GetTransform().Position(); }

Engine::Vector3 NodeBase::Normal() const { return GetTransform().Up(); }

}  // namespace Ostwick::PathCreator
