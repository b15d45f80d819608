/*
 * Decodes UTF-8 and places each character on a baseline. LayOutText cuts the text at line breaks,
 * lets BreakParagraph wrap each piece into measured lines, and then positions them, since vertical
 * alignment depends on the number of lines. Every character carries its index in the decoded text
 * through all of this, so a caller can relate a glyph to the text even where spaces were dropped.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/ui/font.h"

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t replacement = 0xFFFD;
  std::u32string decoded;
  decoded.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Stays 0 for a stray continuation byte or an invalid lead, which marks the character as
    // malformed below.
    int length = 0;
    char32_t character = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      decoded.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      // The smallest value that needs this many bytes; anything lower is an overlong form and is
      // refused. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9, which passes.
      length = 2, character = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, character = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, character = lead & 0x07, least = 0x10000;
    }
    bool formed = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; formed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      formed = (next & 0xC0) == 0x80;
      character = (character << 6) | (next & 0x3F);
    }
    formed = formed && character >= least && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    decoded.push_back(formed ? character : replacement);
    // After a failure only one byte is skipped, so a valid character right behind a broken one
    // survives. A text ending in E2 82 yields two replacements.
    i += formed ? static_cast<std::size_t>(length) : 1;
  }
  return decoded;
}

namespace {

bool IsSpace(char32_t character) { return character == U' ' || character == U'\t'; }

struct Line {
  std::vector<std::pair<char32_t, std::size_t>> characters;
  float width = 0;  ///< Without trailing spaces.
};

/// Splits one paragraph (no line breaks) into lines no wider than width, or one line when width is nullopt.
void BreakParagraph(std::u32string_view text, std::size_t offset, const Font& font, float size,
                    std::optional<float> width, std::vector<Line>& lines) {
  constexpr float slack = 1e-3f;  // canvas units: a line that fits exactly still fits after rounding
  const float limit = width ? *width + slack : std::numeric_limits<float>::infinity();
  Line line;
  float pen = 0;  // with trailing spaces
  // Trimming leaves width correct, because spaces advance only the pen and never line.width.
  auto finish = [&] {
    while (!line.characters.empty() && IsSpace(line.characters.back().first)) line.characters.pop_back();
    lines.push_back(std::move(line));
    line = Line{};
    pen = 0;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSpace(text[i])) {
      line.characters.emplace_back(text[i], offset + i);
      pen += font.Advance(text[i]) * size;
      ++i;
      continue;
    }
    std::size_t end = i;
    float wordWidth = 0;
    while (end < text.size() && !IsSpace(text[end])) wordWidth += font.Advance(text[end++]) * size;
    // With a limit of 100 and 20 per character, "aaa bbb" has its pen at 80 after the space; 60
    // more would pass the limit, so "bbb" starts a new line and the first keeps width 60. A line
    // holding only spaces is not ended here, which avoids an empty line before a long word.
    if (line.width > 0 && pen + wordWidth > limit) {
      finish();
    }
    for (std::size_t k = i; k < end; ++k) {
      const float advance = font.Advance(text[k]) * size;
      // A word wider than the whole line breaks where it reaches the edge.
      if (line.width > 0 && pen + advance > limit) {
        finish();
      }
      line.characters.emplace_back(text[k], offset + k);
      pen += advance;
      line.width = pen;
    }
    i = end;
  }
  // Runs for an empty paragraph too, so a blank line takes up height and there is at least one
  // line.
  finish();
}

}  // namespace

TextLayout LayOutText(std::u32string_view text, const Font& font, const Rect& rect, const TextStyle& style) {
  const float size = style.size;
  const std::optional<float> width = style.wrap && rect.size.x > 0 ? std::optional<float>(rect.size.x) : std::nullopt;
  std::vector<Line> lines;
  std::size_t start = 0;
  while (true) {
    // Without a further line break find returns npos, which min turns into the end of the text. A
    // text ending in a line break gets a last, empty line.
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    BreakParagraph(text.substr(start, end - start), start, font, size, width, lines);
    if (end == text.size()) break;
    start = end + 1;
  }

  TextLayout layout;
  layout.lines = static_cast<int>(lines.size());
  const float lineHeight = font.LineHeight() * size * style.lineSpacing;
  const float height = (font.Ascender() - font.Descender()) * size + lineHeight * static_cast<float>(lines.size() - 1);
  const Vector2 fraction = AlignmentFraction(style.alignment);
  // Fraction 1 puts the block's top at the rectangle's top; fraction 0 puts it one block height
  // above the bottom, so the last descender rests there.
  const float top = rect.min.y + fraction.y * rect.size.y + (1 - fraction.y) * height;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    layout.extent.x = std::max(layout.extent.x, line.width);
    Vector2 pen(rect.min.x + (rect.size.x - line.width) * fraction.x,
                top - font.Ascender() * size - lineHeight * static_cast<float>(n));
    for (const auto& [character, index] : line.characters) {
      layout.glyphs.push_back(PlacedGlyph{character, index, pen, static_cast<int>(n)});
      pen.x += font.Advance(character) * size;
    }
  }
  layout.extent.y = height;
  return layout;
}

}  // namespace Engine
