#pragma once
/// MeshFilter and MeshRenderer: the pair that draws a mesh where its object is. The filter says which mesh (a
/// built-in shape by name in content, or any mesh from code); the renderer says with which materials.
#include "engine/graphics/primitive_meshes.h"
#include "engine/graphics/render_component.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  static void Describe(Type<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

  /// The built-in shape drawn unless SetMesh gave another mesh.
  PrimitiveMesh mesh = PrimitiveMesh::Box;

  /// A mesh made in code, kept by its maker; when it goes, the built-in shape is drawn again.
  void SetMesh(Ref<Mesh> custom) { _custom = std::move(custom); }
  /// The mesh drawn: the one set in code, else the built-in shape at a level of detail.
  const Mesh& GetMesh(int detail = 0) const;

 private:
  Ref<Mesh> _custom;
};

class MeshRenderer : public RenderComponent {
 public:
  static void Describe(Type<MeshRenderer>& type) { type.Base<RenderComponent>(); }

  Bounds WorldBounds() const override;
  void Collect(std::vector<DrawItem>& items, const DrawView& view) override;
};

}  // namespace Engine
