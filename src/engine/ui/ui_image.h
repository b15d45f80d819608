#pragma once
/// UiImage ("Image" in content): a sprite (a whole texture) drawn in the element's rectangle, whole, nine-sliced or
/// filled in part, tinted by its colour. Without a sprite it is a plain rectangle of its colour.
#include <array>
#include <string_view>
#include <utility>

#include "engine/graphics/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

template <>
struct EnumNames<ImageType> {
  static constexpr std::array<std::pair<ImageType, std::string_view>, 3> values{
      {{ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}}};
};

class UiImage : public Graphic {
 public:
  static void Describe(Type<UiImage>& type);

  Ref<Texture> sprite;
  /// "imageType" in content, where "type" names the component.
  ImageType type = ImageType::Simple;
  /// Simple and filled images keep the sprite's shape, as large as fits, in the middle of the rectangle.
  bool preserveAspect = false;
  /// For sliced images: the sprite's pixels on each side that do not stretch, left, bottom, right, top. A sprite
  /// pixel is a canvas unit.
  Vector4 border{0, 0, 0, 0};
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// 0 to 1; values outside are held to it.
  float fillAmount = 1;

  void Build(UiMesh& mesh, const Rect& rect, const Color& color, float fade) override;
};

}  // namespace Engine
