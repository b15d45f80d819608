#pragma once
/// Font: one typeface, read with FreeType. It gives the metrics that text is laid out with, and makes the signed
/// distance field of each glyph on first use, into one atlas texture that every size of text shares.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/ui/rect.h"

namespace Engine {

class Font final : public Object {
 public:
  /// A glyph's place in the atlas and where it sits against the pen.
  struct Glyph {
    /// In em, from the pen's point on the baseline; it includes the distance field's reach around the outline.
    Rect plane;
    /// In atlas pixels, from the atlas's top left corner.
    Rect pixels;
    /// Nothing to draw (a space), or no room was left in the atlas.
    bool empty = true;
  };

  /// Throws std::runtime_error naming path when it cannot be read as a font.
  explicit Font(const std::filesystem::path& path);
  ~Font() override;

  const std::filesystem::path& Path() const { return _path; }

  // Metrics in em: multiply by the font size.
  float Ascender() const { return _ascender; }
  /// Below the baseline, so negative.
  float Descender() const { return _descender; }
  /// From one baseline to the next.
  float LineHeight() const { return _lineHeight; }
  /// The pen's advance after a character; one the font lacks advances as its missing-glyph box does.
  float Advance(char32_t character) const;

  /// Renders the glyph's distance field into the atlas on first use.
  const Glyph& GlyphOf(char32_t character);
  /// Alpha a half on a glyph's edge, rising inwards and falling outwards to 0 and 1 this far away, in em.
  float DistanceReach() const;
  /// Empty until the first glyph is made.
  Ref<Texture> Atlas() const { return Ref<Texture>(_atlas.get()); }

  std::string DebugName() const override { return "font " + _path.string(); }

 private:
  struct Face;
  bool Pack(int width, int height, Rect& pixels);

  std::filesystem::path _path;
  std::unique_ptr<Face> _face;
  float _ascender = 0;
  float _descender = 0;
  float _lineHeight = 0;
  mutable std::map<char32_t, float> _advances;
  std::map<char32_t, Glyph> _glyphs;
  std::unique_ptr<Texture> _atlas;
  // The shelf being filled: glyphs are packed left to right in rows from the top.
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
  bool _full = false;
};

}  // namespace Engine
