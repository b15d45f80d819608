/*
 * Chooses the geometry for an image by its type and leaves the triangles to AddRect, AddSliced or
 * AddFilled. The material is set first, even without a sprite, so an image lacking one still draws
 * its shape in the plain colour path. Aspect fitting applies to the simple and filled types, not
 * to the sliced one.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/graphics/color_field.h"

namespace Engine {

namespace {

/// The largest rectangle of the sprite's shape inside rect, centred in it.
Rect Fitted(const Rect& rect, const Texture& sprite) {
  if (sprite.Width() <= 0 || sprite.Height() <= 0 || !(rect.size.x > 0) || !(rect.size.y > 0)) return rect;
  const float aspect = static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height());
  Vector2 size = rect.size;
  // A 200 by 100 sprite has aspect 2; in a 300 by 300 rectangle the ratio 1 is smaller, so the
  // width stays and the height becomes 150.
  if (size.x / size.y > aspect) {
    size.x = size.y * aspect;
  } else {
    size.y = size.x / aspect;
  }
  return Rect{rect.Center() - size * 0.5f, size};
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
  type.Base<Graphic>()
      .Field("sprite", &UiImage::sprite)
      .Field("imageType", &UiImage::type)
      .Field("preserveAspect", &UiImage::preserveAspect)
      .Field("border", &UiImage::border)
      .Field("fillMethod", &UiImage::fillMethod)
      .Field("fillOrigin", &UiImage::fillOrigin)
      .Field("fillClockwise", &UiImage::fillClockwise)
      .Field("fillAmount", &UiImage::fillAmount);
}

void UiImage::Build(UiMesh& mesh, const Rect& rect, const Color& color, float /*fade*/) {
  mesh.SetMaterial(UiMaterial{sprite});
  const Texture* texture = sprite.Get();
  const Rect whole{Vector2(0), Vector2(1)};
  switch (type) {
    case ImageType::Simple:
      AddRect(mesh, preserveAspect && texture != nullptr ? Fitted(rect, *texture) : rect, whole, color);
      break;
    case ImageType::Sliced: {
      Vector4 borderUv(0);
      if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0) {
        const auto width = static_cast<float>(texture->Width());
        const auto height = static_cast<float>(texture->Height());
        // One border unit stands for one texture pixel here: 16 on a texture 64 wide gives 0.25.
        borderUv = border / Vector4(width, height, width, height);
      }
      // Without a texture the zero border empties the outer rows and columns, leaving a single
      // quad.
      AddSliced(mesh, rect, texture != nullptr ? border : Vector4(0), borderUv, color);
      break;
    }
    case ImageType::Filled:
      // Fitting comes before filling, so the amount is a share of the picture as drawn, not of the
      // whole element.
      AddFilled(mesh, preserveAspect && texture != nullptr ? Fitted(rect, *texture) : rect, whole,
                FillShape{fillMethod, fillOrigin, fillClockwise, fillAmount}, color);
      break;
  }
}

}  // namespace Engine
