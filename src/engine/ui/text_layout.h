#pragma once
/// Text layout: where each character of a text goes in a rectangle, line by line, with a font's advances, wrapped
/// at spaces to the rectangle's width and aligned in it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/rect.h"

namespace Engine {

class Font;

struct TextStyle {
  float size = 36;  ///< Canvas units to the em.
  Alignment alignment = Alignment::UpperLeft;
  /// Lines break at spaces before a word that would pass the rectangle's right edge; a word wider than the
  /// rectangle breaks between characters.
  bool wrap = true;
  float lineSpacing = 1;  ///< Times the font's line height.
};

struct PlacedGlyph {
  char32_t character;
  std::size_t index;  ///< In the decoded text, counting line breaks.
  Vector2 pen;        ///< Its point on the baseline, in the rectangle's space.
  int line;
};

struct TextLayout {
  /// Every character but line breaks and the spaces where a line was wrapped, in reading order.
  std::vector<PlacedGlyph> glyphs;
  int lines = 0;
  /// The widest line and the height from the first line's ascender to the last one's descender.
  Vector2 extent{0, 0};
};

/// UTF-8 to characters; a byte that does not begin a well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

TextLayout LayOutText(std::u32string_view text, const Font& font, const Rect& rect, const TextStyle& style);

}  // namespace Engine
