#pragma once
/// MeshFilter and MeshRenderer: the pair that draws a mesh where its object is. The filter says which mesh (a
/// built-in shape by name in content); the renderer says with which materials.
#include "engine/graphics/primitive_meshes.h"
#include "engine/graphics/render_component.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  static void Describe(Type<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

  PrimitiveMesh mesh = PrimitiveMesh::Box;

  /// The built-in shape at a level of detail.
  const Mesh& GetMesh(int detail = 0) const;
};

class MeshRenderer : public RenderComponent {
 public:
  static void Describe(Type<MeshRenderer>& type) { type.Base<RenderComponent>(); }

  Bounds WorldBounds() const override;
  void Collect(std::vector<DrawItem>& items, const DrawView& view) override;
};

}  // namespace Engine
