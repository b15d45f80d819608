#pragma once
/// SpriteRenderer: an image standing in the world on its object's XY plane, facing -Z, tinted, sized by its pixels
/// per world unit and drawn blended.
#include "engine/graphics/color_field.h"
#include "engine/graphics/render_component.h"
#include "engine/graphics/texture.h"

namespace Engine {

class SpriteRenderer : public RenderComponent {
 public:
  static void Describe(Type<SpriteRenderer>& type) {
    type.Base<RenderComponent>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
  }

  Ref<Texture> sprite;  ///< Empty: nothing is drawn.
  Color color = Color::White;
  float pixelsPerUnit = 100;

  /// World units across and up, before the object's scale.
  Vector2 Size() const;
  Bounds WorldBounds() const override;
  void Collect(std::vector<DrawItem>& items, const DrawView& view) override;

 protected:
  std::string_view DefaultMaterialPath() const override { return "materials/sprite"; }

 private:
  Matrix4 QuadToWorld() const;
  PropertyValues _drawValues;  // the property block with the sprite and colour put in
};

}  // namespace Engine
