/*
 * Corners are carried to screen pixels as they are added, so a later SetTransform moves only what
 * follows. Triangles gather in batches in the order they came, under the material set at the time,
 * until Take moves them out.
 */
#include "engine/ui/ui_mesh.h"

namespace Engine {

void UiMesh::SetTransform(const Matrix4& toWorld, const WorldToScreen* projection) {
  _toWorld = toWorld;
  // Only the pointer is kept: the function must outlive every AddTriangle that uses it.
  _projection = projection;
}

void UiMesh::SetMaterial(UiMaterial material) { _material = std::move(material); }

std::optional<Vector2> UiMesh::ToScreen(Vector2 local) const {
  const Vector3 world(_toWorld * Vector4(local, 0, 1));
  if (_projection == nullptr) return Vector2(world);
  const std::optional<Vector3> screen = (*_projection)(world);
  if (!screen) return std::nullopt;
  return Vector2(*screen);
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  const std::optional<Vector2> pa = ToScreen(a.position);
  const std::optional<Vector2> pb = ToScreen(b.position);
  const std::optional<Vector2> pc = ToScreen(c.position);
  if (!pa || !pb || !pc) return;
  const UiMaterial& last = _material;
  // Only the last batch is compared, so materials A, B, A make three batches; joining both A's
  // would change what is drawn over what.
  const bool same = !_batches.empty() && _batches.back().texture == last.texture &&
                    _batches.back().shading == last.shading && _batches.back().outlineColor == last.outlineColor &&
                    _batches.back().outlineWidth == last.outlineWidth;
  if (!same) {
    UiBatch batch;
    batch.texture = last.texture;
    batch.shading = last.shading;
    batch.outlineColor = last.outlineColor;
    batch.outlineWidth = last.outlineWidth;
    _batches.push_back(std::move(batch));
  }
  auto& vertices = _batches.back().vertices;
  vertices.push_back(UiVertex{*pa, a.uv, a.color});
  vertices.push_back(UiVertex{*pb, b.uv, b.color});
  vertices.push_back(UiVertex{*pc, c.uv, c.color});
}

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

UiDrawList UiMesh::Take(int sortingOrder) {
  UiDrawList list;
  list.sortingOrder = sortingOrder;
  list.batches = std::move(_batches);
  // A moved-from vector has no promised contents, so it is emptied for the next canvas.
  _batches.clear();
  return list;
}

}  // namespace Engine
