/*
 * Turns a sprite into one textured quad per Collect call. The unit quad is stretched to the
 * sprite's size and then placed by the object's transform, and the bounds come from the same
 * matrix, so the two agree. A missing texture or a pixelsPerUnit of zero or less gives size zero.
 */
#include "engine/graphics/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/primitive_meshes.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Vector2 SpriteRenderer::Size() const {
  const Texture* texture = sprite.Get();
  if (texture == nullptr || pixelsPerUnit <= 0) return Vector2(0);
  return Vector2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height())) / pixelsPerUnit;
}

Matrix4 SpriteRenderer::QuadToWorld() const {
  const Vector2 size = Size();
  return glm::scale(GetTransform().LocalToWorld(), Vector3(size.x, size.y, 1));
}

Bounds SpriteRenderer::WorldBounds() const {
  return Bounds{Vector3(0), Vector3(0.5f, 0.5f, 0)}.Transformed(QuadToWorld());
}

void SpriteRenderer::Collect(std::vector<DrawItem>& items, const DrawView&) {
  if (!sprite) return;
  const Material* material = DrawMaterial(0);
  if (material == nullptr) return;
  MaterialPropertyBlock block;
  GetPropertyBlock(block, 0);
  _drawValues = block;
  // The item keeps a pointer to _drawValues, so it is a member, not a local, and the next Collect
  // overwrites it.
  _drawValues.SetTexture("_MainTex", sprite);
  // A colour in the property block replaces the material's, then color multiplies it: 0.5 times
  // 0.5 draws 0.25.
  const Color tint = block.GetColor("_Color").value_or(material->GetColor("_Color"));
  _drawValues.SetColor("_Color", Color{tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a});
  const Matrix4 quadToWorld = QuadToWorld();
  items.push_back(DrawItem{&App().Service<PrimitiveMeshes>().Get(PrimitiveMesh::Quad), material, &_drawValues,
                           quadToWorld, Vector3(quadToWorld[3])});
}

}  // namespace Engine
