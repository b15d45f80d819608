/*
 * Turns a MeshFilter's shape into draw items, one for each material slot that has a material.
 * Collect measures the world bounds against the view to choose a level of detail. Without a filter
 * nothing is drawn and the bounds shrink to a point.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

const Mesh& MeshFilter::GetMesh(int detail) const { return App().Service<PrimitiveMeshes>().Get(mesh, detail); }

Bounds MeshRenderer::WorldBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter == nullptr) return Bounds{GetTransform().Position(), Vector3(0)};
  return filter->GetMesh().LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Collect(std::vector<DrawItem>& items, const DrawView& view) {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter == nullptr) return;
  const Bounds bounds = WorldBounds();
  // The floor keeps the division below finite when the camera sits at the centre.
  const float distance = std::max(Math::Distance(bounds.center, view.cameraPosition), 1e-3f);
  // With a largest extent of 0.5, 1000 pixels per unit and distance 10, this gives 100 pixels, so
  // detail 1.
  const float across =
      2 * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}) * view.pixelsPerUnit / distance;
  const Mesh& mesh = filter->GetMesh(PrimitiveDetailFor(across));
  if (mesh.Indices().empty()) return;
  const Matrix4 objectToWorld = GetTransform().LocalToWorld();
  const Vector3 centre = Vector3(objectToWorld * Vector4(mesh.LocalBounds().center, 1));
  for (int slot = 0; slot < MaterialCount(); ++slot) {
    const Material* material = DrawMaterial(slot);
    if (material == nullptr) continue;
    items.push_back(DrawItem{&mesh, material, DrawBlock(slot), objectToWorld, centre});
  }
}

}  // namespace Engine
