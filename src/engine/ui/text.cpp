/*
 * Draws a string as one textured quad per visible glyph. The text is decoded and laid out first,
 * then the glyphs are fetched from the font, and only then is the atlas read for its size and set
 * as the material. Layout offers the same placement without drawing, using the object's current
 * rectangle.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/color_field.h"
#include "engine/scene/application.h"
#include "engine/ui/font.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("maxVisibleCharacters", &Text::maxVisibleCharacters);
}

Text::Text() { raycastTarget = false; }

Font* Text::GetFont() const { return font ? font.Get() : App().Service<Fonts>().Default(); }

TextLayout Text::LayOut(const Font& font, const Rect& rect) const {
  return LayOutText(DecodeUtf8(text), font, rect, TextStyle{fontSize, alignment, wrap, lineSpacing});
}

std::optional<TextLayout> Text::Layout() const {
  const Font* font = GetFont();
  if (font == nullptr) return std::nullopt;
  return LayOut(*font, RectTransform::RectOf(GetSceneObject()));
}

void Text::Build(UiMesh& mesh, const Rect& rect, const Color& color, float fade) {
  Font* font = GetFont();
  if (font == nullptr || text.empty()) return;
  const TextLayout layout = LayOut(*font, rect);
  // Every glyph is in the atlas before any texture coordinate is worked out: the atlas may grow meanwhile.
  std::vector<const Font::Glyph*> glyphs;
  glyphs.reserve(layout.glyphs.size());
  for (const PlacedGlyph& placed : layout.glyphs) {
    // Layout covers the whole text, so lines do not move as more characters show. Hidden ones
    // leave a null entry, which keeps this list parallel to layout.glyphs.
    const bool shown = maxVisibleCharacters < 0 || placed.index < static_cast<std::size_t>(maxVisibleCharacters);
    glyphs.push_back(shown ? &font->GlyphOf(placed.character) : nullptr);
  }
  const Ref<Texture> atlas = font->Atlas();
  if (!atlas) return;
  const Vector2 atlasSize(static_cast<float>(atlas->Width()), static_cast<float>(atlas->Height()));

  Color outline = outlineColor;
  outline.a *= fade;
  const float reach = font->DistanceReach() * fontSize;
  // Scales the width so that the full reach of the distance field becomes 0.5: with a reach of 4
  // canvas units, an outline of 2 gives 0.25 and one of 4 or more gives 0.5. A reach of 0 would
  // divide by zero, so it means no outline.
  const float width = reach > 0 ? std::clamp(outlineWidth / reach * 0.5f, 0.0f, 0.5f) : 0.0f;
  mesh.SetMaterial(UiMaterial{atlas, UiShading::DistanceText, outline, width});
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Font::Glyph* glyph = glyphs[i];
    if (glyph == nullptr || glyph->empty) continue;
    // The plane box is relative to the pen in ems, so fontSize brings it to canvas units.
    const Vector2 min = layout.glyphs[i].pen + glyph->plane.min * fontSize;
    const Vector2 max = min + glyph->plane.size * fontSize;
    const Vector2 uvMin = glyph->pixels.min / atlasSize;  // top left of the glyph
    const Vector2 uvMax = glyph->pixels.Max() / atlasSize;
    // Positions grow upwards but atlas rows grow downwards, so the lower-left vertex takes the
    // larger v.
    mesh.AddQuad(UiVertex{min, Vector2(uvMin.x, uvMax.y), color}, UiVertex{Vector2(min.x, max.y), uvMin, color},
                 UiVertex{max, Vector2(uvMax.x, uvMin.y), color}, UiVertex{Vector2(max.x, min.y), uvMax, color});
  }
}

}  // namespace Engine
