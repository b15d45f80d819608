#pragma once
/// Text: a label drawn from a font's distance fields, crisp at any size, with an optional outline; laid out in the
/// element's rectangle, aligned and wrapped. A plain label is not a target of the pointer.
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace Engine {

class Font;

class Text : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  Text();

  /// UTF-8.
  std::string text;
  float fontSize = 36;  ///< Canvas units to the em.
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  Color outlineColor = Color::Black;
  /// Canvas units outside each glyph's edge; at most what the font's distance fields reach at this size.
  float outlineWidth = 0;
  /// How many characters show, from the start (line breaks count); -1 for all. A typewriter counts this up.
  int maxVisibleCharacters = -1;
  /// The typeface, set by code; empty for the interface font. Fonts belong to the application's Fonts.
  Ref<Font> font;

  /// Where the characters go in the element's rectangle; nullopt when there is no font to measure with.
  std::optional<TextLayout> Layout() const;
  TextLayout LayOut(const Font& font, const Rect& rect) const;

  void Build(UiMesh& mesh, const Rect& rect, const Color& color, float fade) override;

 private:
  Font* GetFont() const;
};

}  // namespace Engine
