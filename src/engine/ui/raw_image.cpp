/*
 * Sets the texture as the material, then has AddRect append one quad, with the four numbers of
 * uvRect repacked as a corner and a size.
 */
#include "engine/ui/raw_image.h"

#include "engine/graphics/color_field.h"
#include "engine/ui/image_geometry.h"

namespace Engine {

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Build(UiMesh& mesh, const Rect& rect, const Color& color, float /*fade*/) {
  if (!texture) return;
  mesh.SetMaterial(UiMaterial{texture});
  AddRect(mesh, rect, Rect{Vector2(uvRect.x, uvRect.y), Vector2(uvRect.z, uvRect.w)}, color);
}

}  // namespace Engine
