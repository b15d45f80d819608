/*
 * Reads a typeface's metrics in em and fills one atlas with distance fields as characters are
 * first asked for. GlyphOf renders a glyph, gets a place for it from Pack, and writes it as white
 * pixels with the field in alpha. Advance needs metrics alone and leaves the atlas untouched. Both
 * remember their answers, failures included. They share the face's single glyph slot, so what one
 * load puts there lasts only until the next.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

namespace {

/// Pixels to the em that distance fields are made at; any size of text is drawn from these.
constexpr int emPixels = 64;
/// Atlas pixels that a distance field reaches either side of an outline.
constexpr int spreadPixels = 8;
constexpr int atlasWidth = 1024;
constexpr int firstAtlasHeight = 256;
constexpr int lastAtlasHeight = 4096;
/// Atlas pixels kept clear between glyphs, so that filtering never reads a neighbour.
constexpr int gap = 1;

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  // The face goes first because FT_Done_FreeType would free it along with the library. The null
  // checks let this run when the Font constructor throws half way.
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

Font::Font(const std::filesystem::path& path) : _path(path), _face(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&_face->library) != 0) throw std::runtime_error("FreeType cannot start");
  if (FT_New_Face(_face->library, path.string().c_str(), 0, &_face->face) != 0) {
    throw std::runtime_error("cannot read the font " + path.string());
  }
  FT_Face face = _face->face;
  // A width of 0 tells FreeType to use the height for both. The test for zero units also guards
  // the divisions by em below and in Advance.
  if (face->units_per_EM == 0 || FT_Set_Pixel_Sizes(face, 0, emPixels) != 0) {
    throw std::runtime_error("the font " + path.string() + " has no scalable outlines");
  }
  FT_Int spread = spreadPixels;
  // Set on the renderer that works from bitmaps, the one GlyphOf uses. DistanceReach reports this
  // same spread in em: 8 / 64 = 0.125.
  FT_Property_Set(_face->library, "bsdf", "spread", &spread);
  const auto em = static_cast<float>(face->units_per_EM);
  _ascender = static_cast<float>(face->ascender) / em;
  _descender = static_cast<float>(face->descender) / em;
  _lineHeight = static_cast<float>(face->height) / em;
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
  if (auto known = _advances.find(character); known != _advances.end()) return known->second;
  FT_Face face = _face->face;
  float advance = 0;
  const FT_UInt index = FT_Get_Char_Index(face, character);
  // Unscaled loading gives font units, so 1024 in an em of 2048 is an advance of 0.5 at any text
  // size. A failed load is remembered as 0.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) {
    advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
  }
  _advances.emplace(character, advance);
  return advance;
}

float Font::DistanceReach() const { return static_cast<float>(spreadPixels) / static_cast<float>(emPixels); }

bool Font::Pack(int width, int height, Rect& pixels) {
  if (width + gap > atlasWidth) return false;
  // A glyph that does not fit starts a new shelf below the tallest one of this shelf: at x 980, a
  // width of 50 needs 980 + 50 + 1 = 1031 of 1024.
  if (_shelfX + width + gap > atlasWidth) {
    _shelfY += _shelfHeight;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  // The height doubles from 256 up to 4096 while the width stays fixed, so old rows keep their
  // offsets and the pixel rectangles already handed out stay right.
  while (_shelfY + height + gap > _atlas->Height()) {
    const int grown = _atlas->Height() * 2;
    if (grown > lastAtlasHeight) return false;
    std::vector<std::uint8_t> rgba = _atlas->Pixels();
    rgba.resize(static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(grown) * 4, 0);
    _atlas->SetPixels(atlasWidth, grown, std::move(rgba));
  }
  pixels = Rect{Vector2(static_cast<float>(_shelfX), static_cast<float>(_shelfY)),
                Vector2(static_cast<float>(width), static_cast<float>(height))};
  _shelfX += width + gap;
  _shelfHeight = std::max(_shelfHeight, height + gap);
  return true;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
  if (auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
  // Stored before rendering, so each early return below leaves an empty glyph that is not tried
  // again. References into a std::map stay valid as other glyphs are added.
  Glyph& glyph = _glyphs[character];
  if (!_atlas) {
    _atlas = std::make_unique<Texture>(
        atlasWidth, firstAtlasHeight,
        std::vector<std::uint8_t>(static_cast<std::size_t>(atlasWidth) * firstAtlasHeight * 4, 0));
  }
  if (_full) return glyph;

  FT_Face face = _face->face;
  const FT_UInt index = FT_Get_Char_Index(face, character);
  // The outline's coverage first, then its distance field from that bitmap: much cheaper than from the outline.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0) return glyph;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  // A space has no coverage and stops here, staying empty and taking no room in the atlas.
  if (face->glyph->bitmap.width == 0 || face->glyph->bitmap.rows == 0) return glyph;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return glyph;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  if (width == 0 || rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;

  Rect pixels;
  if (!Pack(width, rows, pixels)) {
    _full = true;
    Log::Error("{}: the glyph atlas is full; further characters are not drawn", DebugName());
    return glyph;
  }
  // Fetched after Pack, which may have replaced the atlas's pixels by growing it.
  std::vector<std::uint8_t>& rgba = _atlas->EditPixels();
  const auto left = static_cast<int>(pixels.min.x);
  const auto top = static_cast<int>(pixels.min.y);
  for (int y = 0; y < rows; ++y) {
    // A negative pitch means that rows are stored bottom up, so the top row is read from the end
    // of the buffer.
    const unsigned char* row = bitmap.pitch >= 0
                                   ? bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch
                                   : bitmap.buffer + static_cast<std::ptrdiff_t>(rows - 1 - y) * -bitmap.pitch;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(top + y) * atlasWidth + static_cast<std::size_t>(left + x)) * 4;
      rgba[at] = rgba[at + 1] = rgba[at + 2] = 255;
      rgba[at + 3] = row[x];
    }
  }
  const float scale = 1.0f / emPixels;
  const Vector2 size(static_cast<float>(width) * scale, static_cast<float>(rows) * scale);
  const Vector2 topLeft(static_cast<float>(face->glyph->bitmap_left) * scale,
                        static_cast<float>(face->glyph->bitmap_top) * scale);
  // FreeType gives the top edge above the baseline, while the rectangle starts at its bottom: a
  // top of 56 with 64 rows is 0.875 - 1 = -0.125 em.
  glyph.plane = Rect{Vector2(topLeft.x, topLeft.y - size.y), size};
  glyph.pixels = pixels;
  glyph.empty = false;
  return glyph;
}

}  // namespace Engine
