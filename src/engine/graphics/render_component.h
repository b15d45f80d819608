#pragma once
/// RenderComponent: the base of every component that draws something in the world (meshes, sprites, particles):
/// its materials, its own copies of them, its property blocks and whether a camera saw it.
#include <memory>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/graphics/material.h"
#include "engine/graphics/material_property_block.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// One mesh to draw with one material; the pointers hold for the frame being drawn.
struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const PropertyValues* block = nullptr;  ///< May be nullptr.
  Matrix4 objectToWorld{1};
  Vector3 sortPoint{0, 0, 0};  ///< World point whose distance orders transparent things.
};

/// How the camera being drawn sees the world, for choosing detail.
struct DrawView {
  Vector3 cameraPosition{0, 0, 0};
  /// Pixels of the frame that one world unit spans at a distance of one unit.
  float pixelsPerUnit = 1;
};

class RenderComponent : public Component {
 public:
  static void Describe(Type<RenderComponent>& type) { type.Field("materials", &RenderComponent::materials); }

  /// Slot by slot; each draws the whole mesh. Empty: the kind's default material.
  std::vector<Ref<Material>> materials;

  int MaterialCount() const;
  /// The material of slot index as content gave it, shared with other renderers.
  Material* SharedMaterial(int index = 0);
  /// This renderer's own copy of slot index, made from the shared one on first use; changing it changes no one else.
  /// Throws std::out_of_range for a slot the renderer lacks.
  Material& GetMaterial(int index = 0);
  /// Gives slot index a material of the renderer's own, in place of any copy it had; the shared one stays.
  /// Throws std::out_of_range for a slot the renderer lacks.
  void SetMaterial(std::unique_ptr<Material> own, int index = 0);

  /// Values drawn in place of slot index's material's; an empty block removes them. An unknown slot is an error.
  void SetPropertyBlock(const MaterialPropertyBlock& block, int index = 0);
  /// A copy of slot index's block (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& block, int index = 0) const;

  /// Whether a camera drew it in the last frame drawn.
  bool IsVisible() const;

  /// Where it is in the world, for culling and sorting.
  virtual Bounds WorldBounds() const = 0;
  /// Adds what it draws for the frame; called only for renderers that are enabled and in view.
  virtual void Collect(std::vector<DrawItem>& items, const DrawView& view) = 0;
  void MarkVisible(std::int64_t frame) { _visibleFrame = frame; }

 protected:
  /// The material of slot index this frame: own copy, else shared, else the kind's default.
  const Material* DrawMaterial(int index);
  const PropertyValues* DrawBlock(int index) const;
  /// "materials/default" for meshes; sprites and particles have their own.
  virtual std::string_view DefaultMaterialPath() const { return "materials/default"; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::unique_ptr<Material>> _copies;  // by slot; empty where no copy was asked for
  std::vector<MaterialPropertyBlock> _blocks;      // by slot
  std::int64_t _visibleFrame = -1;
};

}  // namespace Engine
