/*
 * Turns mesh bounds into a block's lengths.
 */
#include "runner/track/block_section.h"

#include "engine/core/log.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Ostwick::Runner {

void BlockSection::Init() {
  auto* filter = GetSceneObject().GetComponentInChildren<Engine::MeshFilter>(true);
  if (filter == nullptr) {
    Engine::Log::Error("{} has no mesh to measure", DebugName());
    return;
  }
  // Extents are half the box, hence the doubling: an extent of 5 at local scale 2 gives 20. The
  // scale of parent objects is not counted.
  const Engine::Vector3 size = filter->GetMesh().LocalBounds().extents * 2.0f;
  const Engine::Vector3& scale = filter->GetTransform().LocalScale();
  lengthZ = size.z * scale.z;
  lengthX = size.x * scale.x;
}

}  // namespace Ostwick::Runner
