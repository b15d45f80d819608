/*
 * Collects what stands below a block. Path calls GetNodes whenever it rebuilds its own list and
 * joins the blocks' nodes in order, while the targets are gathered once, in OnStart.
 */
#include "runner/path/block.h"

#include "engine/scene/scene_object.h"
#include "runner/path/active_below.h"
#include "runner/path/node_base.h"
#include "runner/path/path.h"
#include "runner/path/target.h"

namespace Ostwick::PathCreator {

Engine::Ref<Path> Block::GetPath() {
  if (!_path) _path = GetSceneObject().GetComponentInParent<Path>(true);
  return _path;
}

void Block::GetNodes() {
  _nodes.clear();
  for (NodeBase* node : ActiveBelow<NodeBase>(GetSceneObject())) _nodes.emplace_back(node);
}

void Block::OnStart() {
  _targets.clear();
  for (Target* target : ActiveBelow<Target>(GetSceneObject())) _targets.emplace_back(target);
}

}  // namespace Ostwick::PathCreator
