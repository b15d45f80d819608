// Text goes left to right by the font's advances, wraps at spaces to its rectangle, aligns in it, and draws each
// glyph from a distance field that is inside the glyph where the glyph is.
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/fonts.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using Engine::Rect;
using Engine::TextStyle;
using Engine::Vector2;

// Hands back a reference so that callers need no null check. A font that cannot be loaded throws,
// which GoogleTest reports as a failure of the calling test.
Engine::Font& DefaultFont(Testing::Harness& h) {
  Engine::Font* font = h.App().Service<Engine::Fonts>().Default();
  if (font == nullptr) throw std::runtime_error("the interface font cannot be read");
  return *font;
}

/// The characters of each line, as text.
std::vector<std::u32string> Lines(const Engine::TextLayout& layout) {
  // Sized from the layout's own line count, so a line without glyphs still shows up as an empty
  // text. Each glyph's line must be below that count, because the indexing is unchecked.
  std::vector<std::u32string> lines(static_cast<std::size_t>(layout.lines));
  for (const auto& glyph : layout.glyphs) lines[static_cast<std::size_t>(glyph.line)] += glyph.character;
  return lines;
}

TEST(Text, GlyphsGoLeftToRightByTheFontsAdvances) {
  Testing::Harness h;
  const Engine::Font& font = DefaultFont(h);
  // The left edge is 10 rather than 0, so a layout that ignored the rectangle's position would
  // fail. The width leaves room for everything on one line.
  const Rect rect{{10, 0}, {2000, 100}};
  const auto layout = Engine::LayOutText(U"HAVE 1 GO", font, rect, TextStyle{.size = 50});
  // Seven letters and digits plus two spaces: a space inside a line has a glyph of its own in the
  // layout, though it is never drawn.
  ASSERT_EQ(layout.glyphs.size(), 9u);
  EXPECT_EQ(layout.lines, 1);
  float pen = 10;
  for (const auto& glyph : layout.glyphs) {
    EXPECT_FLOAT_EQ(glyph.pen.x, pen);
    // y grows upwards, so the baseline lies one ascender below the top edge at 100.
    EXPECT_FLOAT_EQ(glyph.pen.y, 100 - font.Ascender() * 50);
    // Advances are per unit of font size, hence the factor 50. The pen moves by the plain sum of
    // advances, so pairs such as AV get no kerning.
    pen += font.Advance(glyph.character) * 50;
  }
  EXPECT_GT(font.Advance(U'H'), font.Advance(U'1'));
  EXPECT_GT(font.Advance(U'M'), font.Advance(U' '));
}

TEST(Text, LinesWrapAtSpacesAndBreakWhereTheyMust) {
  Testing::Harness h;
  const Engine::Font& font = DefaultFont(h);
  const float size = 40;
  // Measures a text the way the layout does, so that the cases can state their widths in
  // characters whatever the font's metrics are.
  auto width = [&](std::u32string_view text) {
    float sum = 0;
    for (char32_t c : text) sum += font.Advance(c) * size;
    return sum;
  };
  struct Case {
    const char* name;
    std::u32string text;
    float width;
    bool wrap;
    std::vector<std::u32string> lines;
  };
  // A text exactly as wide as its rectangle still fits. With room only for "TAP TO PLA" the whole
  // last word moves down, giving "TAP TO" and "PLAY", and the space at the break belongs to
  // neither line. A single word that is too wide is split between characters; the extra 1 there
  // keeps rounding from pushing the P of "COMP" down. Without wrapping the line simply runs past
  // the right edge.
  const Case cases[] = {
      {"fits", U"TAP TO PLAY", width(U"TAP TO PLAY"), true, {U"TAP TO PLAY"}},
      {"one word over", U"TAP TO PLAY", width(U"TAP TO PLA"), true, {U"TAP TO", U"PLAY"}},
      {"narrow", U"TAP TO PLAY", width(U"PLAY"), true, {U"TAP", U"TO", U"PLAY"}},
      {"line breaks", U"LEVEL\n3", 1000, true, {U"LEVEL", U"3"}},
      {"a word wider than the line", U"COMPLETE", width(U"COMP") + 1, true, {U"COMP", U"LETE"}},
      {"no wrapping", U"TAP TO PLAY", width(U"TAP"), false, {U"TAP TO PLAY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto layout =
        Engine::LayOutText(c.text, font, Rect{{0, 0}, {c.width, 500}}, TextStyle{.size = size, .wrap = c.wrap});
    // Comparing whole vectors also checks the number of lines, and that neither a line feed nor
    // the space at a wrap leaves a glyph behind.
    EXPECT_EQ(Lines(layout), c.lines);
    for (const auto& glyph : layout.glyphs) {
      // Each line starts at the left edge, one line height below the last.
      EXPECT_FLOAT_EQ(glyph.pen.y,
                      500 - font.Ascender() * size - font.LineHeight() * size * static_cast<float>(glyph.line));
    }
    // Starts at 1 because each glyph is compared with the one before it; a change of line number
    // marks the first glyph of a new line.
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
      if (layout.glyphs[i].line != layout.glyphs[i - 1].line) {
        EXPECT_FLOAT_EQ(layout.glyphs[i].pen.x, 0);
      }
    }
  }
}

TEST(Text, LinesAlignInTheRectangle) {
  Testing::Harness h;
  const Engine::Font& font = DefaultFont(h);
  const Rect rect{{0, 0}, {1000, 400}};
  const float size = 60;
  const float wide = (font.Advance(U'W') + font.Advance(U'I') + font.Advance(U'N')) * size;
  const float narrow = font.Advance(U'I') * size;
  // Two lines span one ascender-to-descender extent plus one line height between their baselines.
  // The descender is negative, so subtracting it adds to the height.
  const float height = (font.Ascender() - font.Descender()) * size + font.LineHeight() * size;
  const auto centred =
      Engine::LayOutText(U"WIN\nI", font, rect, TextStyle{.size = size, .alignment = Engine::Alignment::MiddleCenter});
  EXPECT_FLOAT_EQ(centred.glyphs[0].pen.x, (1000 - wide) / 2);
  EXPECT_FLOAT_EQ(centred.glyphs[3].pen.x, (1000 - narrow) / 2);
  // The block's top is half its height above the rectangle's middle at 200, and the first baseline
  // is one ascender below that top.
  EXPECT_NEAR(centred.glyphs[0].pen.y, 200 + height / 2 - font.Ascender() * size, 1e-3f);
  const auto right =
      Engine::LayOutText(U"WIN\nI", font, rect, TextStyle{.size = size, .alignment = Engine::Alignment::LowerRight});
  EXPECT_FLOAT_EQ(right.glyphs[3].pen.x, 1000 - narrow);
  // At the bottom it is the descender of the last line that touches y = 0, so the baseline stands
  // slightly above the edge.
  EXPECT_NEAR(right.glyphs[3].pen.y, -font.Descender() * size, 1e-3f);
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u32string characters;
  };
  // Decoding resumes at the byte that broke a sequence: in the last case E2 gives one replacement,
  // 28 survives as an ordinary parenthesis, and the stray A1 gives another. Overlong forms and
  // surrogates are refused byte by byte, so two bytes give two replacements and three give three.
  const Case cases[] = {
      {"x\xC3\xA9y", U"x\u00E9y"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x99\x82", U"\U0001F642"},
      {"a\xC3", U"a\uFFFD"},                    // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},       // a continuation byte missing
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::DecodeUtf8(c.bytes), c.characters);
}

TEST(Text, AFontThatCannotBeReadIsLoggedByItsPathAndDrawsNothing) {
  UiTesting::UiHarness h;
  Testing::TempFolder folder;
  folder.Put("broken.otf", "not a font at all");
  auto& fonts = h.App().Service<Engine::Fonts>();
  // The first path does not exist and the second exists with unusable content; both must end the
  // same way.
  for (const auto& path : {folder / "missing.otf", folder / "broken.otf"}) {
    EXPECT_EQ(fonts.Get(path), nullptr);
    // Asked again on purpose: the repeat must give null too, without a second log line. Four calls
    // over two paths therefore leave the two errors counted below.
    EXPECT_EQ(fonts.Get(path), nullptr);
    EXPECT_TRUE(h.Logged(path.string()));
  }
  EXPECT_EQ(h.App().GetLog().Count(Engine::LogLevel::Error), 2) << "each is reported once";
}

TEST(Text, EachShownGlyphIsAQuadOverItsDistanceField) {
  UiTesting::UiHarness h;
  Engine::SceneObject& object = h.Element("title", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {800, 200}});
  auto& text = object.AddComponent<Engine::Text>();
  text.text = "I O";
  text.fontSize = 100;
  text.outlineWidth = 4;
  text.maxVisibleCharacters = 0;  // a typewriter that has not begun
  EXPECT_EQ(UiTesting::VertexCount(h.Ui().BuildDrawLists().at(0)), 0u);
  text.maxVisibleCharacters = -1;
  // A copy, so the reference to its batch stays valid when the lists are built again further down.
  auto list = h.Ui().BuildDrawLists().at(0);
  ASSERT_EQ(list.batches.size(), 1u);
  const Engine::UiBatch& batch = list.batches[0];
  EXPECT_EQ(batch.shading, Engine::UiShading::DistanceText);
  ASSERT_EQ(batch.vertices.size(), 12u);  // the space draws nothing
  const Engine::Font& font = DefaultFont(h);
  // The outline goes to the renderer in units of the field, not pixels. With a reach of 0.1, for
  // example, the field would span 10 pixels at size 100, and 4 pixels would become 4 / 10 * 0.5 =
  // 0.2.
  EXPECT_NEAR(batch.outlineWidth, 4 / (font.DistanceReach() * 100) * 0.5f, 1e-6f);

  // Inside the stem of the I the field says inside; at the corner of its quad, outside.
  const Engine::Texture& atlas = *batch.texture;
  // Reads the alpha byte, the fourth of each pixel, at the texel containing uv. Both coordinates
  // must be below 1, as nothing is clamped.
  auto alphaAt = [&](Vector2 uv) {
    const int x = static_cast<int>(uv.x * static_cast<float>(atlas.Width()));
    const int y = static_cast<int>(uv.y * static_cast<float>(atlas.Height()));
    return atlas.Pixels()
        [(static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.Width()) + static_cast<std::size_t>(x)) * 4 + 3];
  };
  const Vector2 middle = (batch.vertices[0].uv + batch.vertices[2].uv) * 0.5f;
  EXPECT_GT(alphaAt(middle), 128);
  EXPECT_LT(alphaAt(batch.vertices[1].uv), 64);

  text.maxVisibleCharacters = 1;
  EXPECT_EQ(UiTesting::VertexCount(h.Ui().BuildDrawLists().at(0)), 6u);
}

}  // namespace
