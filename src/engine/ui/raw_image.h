#pragma once
/// RawImage: any texture (a video's frames, a picture made at run time) stretched over the element's rectangle;
/// without one it draws nothing, so a video shows no blank frame before its first.
#include "engine/graphics/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  Ref<Texture> texture;
  /// The part of the texture shown, x, y, width, height in fractions of it, origin bottom left.
  Vector4 uvRect{0, 0, 1, 1};

  void Build(UiMesh& mesh, const Rect& rect, const Color& color, float fade) override;
};

}  // namespace Engine
