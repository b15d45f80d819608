// Makes the game's splash video and the test pattern that the video tests play, as Theora in Ogg files.
// Usage: make_video FONT SPLASH.ogv PATTERN.ogv
#include <ft2build.h>
#include FT_FREETYPE_H
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Draws two short videos from arithmetic and one font, and encodes them as Theora in Ogg. Both
// drawing functions build a fresh RGB image for every frame and hand it to an encoder, which
// converts it to 4:2:0 planes, compresses it and writes finished Ogg pages to disk. The encoder
// writes the stream headers as it is constructed, so frames can follow at once, and the final
// frame must be marked as last so that the remaining pages reach the file. Failures to open,
// encode or read the font travel as exceptions to main, which turns them into an exit code.
struct Rgb {
  float r = 0, g = 0, b = 0;  // 0 to 1
};

// Linear blend: t = 0 gives a and t = 1 gives b. t is not clamped, so callers keep it within 0 to
// 1.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Eased step from 0 at edge0 to 1 at edge1, flat outside them; the edges must differ because their
// difference is a divisor. Smooth(0, 0.2, 0.05) has t = 0.25 and returns 0.0625 * 2.5, about 0.16.
// Callers write 1 - Smooth(...) for a falling edge.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

/// An image of width x height colours, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  // Unchecked: x and y must lie inside the image.
  Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Writes frames of one size to a Theora stream in an Ogg file.
class Encoder {
 public:
  Encoder(const std::string& path, int width, int height, int pictureX, int pictureY, int fps, int quality)
      : _file(std::fopen(path.c_str(), "wb")),
        _width(width),
        _height(height),
        _pictureX(pictureX),
        _pictureY(pictureY) {
    if (_file == nullptr) throw std::runtime_error("cannot write " + path);
    th_info info;
    th_info_init(&info);
    // Theora frames are whole 16x16 blocks, so the offset plus the picture is rounded up. The
    // pattern's 40x24 picture at offset 4, 6 needs 44x30 and gets a 48x32 frame; the picture
    // rectangle below tells players what to show of it.
    info.frame_width = static_cast<ogg_uint32_t>((width + pictureX + 15) / 16 * 16);
    info.frame_height = static_cast<ogg_uint32_t>((height + pictureY + 15) / 16 * 16);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.pic_x = static_cast<ogg_uint32_t>(pictureX);
    info.pic_y = static_cast<ogg_uint32_t>(pictureY);
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = quality;
    _frameWidth = static_cast<int>(info.frame_width);
    _frameHeight = static_cast<int>(info.frame_height);
    _encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (_encoder == nullptr) throw std::runtime_error("the encoder refuses these settings");
    ogg_stream_init(&_stream, 0x5ca7);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    // The call yields one header packet at a time and 0 when none are left. All headers have to be
    // taken before the first frame is submitted.
    while (th_encode_flushheader(_encoder, &comment, &packet) > 0) {
      ogg_stream_packetin(&_stream, &packet);
      if (first) Flush();  // the first page holds the first header alone
      first = false;
    }
    // Ends the header pages here, so that video data begins on a page of its own.
    Flush();
    th_comment_clear(&comment);
    // Luma 16 with chroma 128 is black. Add writes just the picture's area, so the border around
    // it keeps these values for the whole stream.
    _y.resize(static_cast<std::size_t>(_frameWidth) * _frameHeight, 16);
    _cb.resize(static_cast<std::size_t>(_frameWidth / 2) * (_frameHeight / 2), 128);
    _cr.resize(_cb.size(), 128);
  }

  ~Encoder() {
    th_encode_free(_encoder);
    ogg_stream_clear(&_stream);
    if (_file != nullptr) std::fclose(_file);
  }

  /// Adds a frame; last marks the end of the stream.
  void Add(Image& image, bool last) {
    // BT.601, luma in 16 to 235 and chroma in 16 to 240; chroma averaged over each 2x2 block.
    for (int y = 0; y < _height; ++y) {
      for (int x = 0; x < _width; ++x) {
        const Rgb c = image.At(x, y);
        _y[static_cast<std::size_t>(y + _pictureY) * _frameWidth + x + _pictureX] =
            Byte(16 + 65.481f * c.r + 128.553f * c.g + 24.966f * c.b);
      }
    }
    // One chroma sample covers 2x2 pixels. The blocks line up with the frame's chroma grid because
    // the picture offsets in use are even.
    for (int y = 0; y < _height; y += 2) {
      for (int x = 0; x < _width; x += 2) {
        Rgb c;
        int count = 0;
        for (int dy = 0; dy < 2 && y + dy < _height; ++dy) {
          for (int dx = 0; dx < 2 && x + dx < _width; ++dx) {
            const Rgb p = image.At(x + dx, y + dy);
            c = {c.r + p.r, c.g + p.g, c.b + p.b};
            ++count;
          }
        }
        // count is 4 except at the edge of an odd-sized image, where the block is cut short and
        // the average is taken over the pixels that exist.
        c = {c.r / count, c.g / count, c.b / count};
        // For the pattern's first pixel this is (0 + 6) / 2 * 24 + (0 + 4) / 2 = 74.
        const std::size_t at = static_cast<std::size_t>((y + _pictureY) / 2) * (_frameWidth / 2) + (x + _pictureX) / 2;
        _cb[at] = Byte(128 - 37.797f * c.r - 74.203f * c.g + 112.0f * c.b);
        _cr[at] = Byte(128 + 112.0f * c.r - 93.786f * c.g - 18.214f * c.b);
      }
    }
    // The planes describe the full padded frame, not the picture, and their rows are packed, so
    // stride equals width.
    th_ycbcr_buffer planes;
    planes[0] = {_frameWidth, _frameHeight, _frameWidth, _y.data()};
    planes[1] = {_frameWidth / 2, _frameHeight / 2, _frameWidth / 2, _cb.data()};
    planes[2] = {_frameWidth / 2, _frameHeight / 2, _frameWidth / 2, _cr.data()};
    if (th_encode_ycbcr_in(_encoder, planes) != 0) throw std::runtime_error("the encoder refuses a frame");
    ogg_packet packet;
    while (th_encode_packetout(_encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&_stream, &packet);
    ogg_page page;
    while (ogg_stream_pageout(&_stream, &page) > 0) Write(page);
    // Page-out above releases pages as they fill; whatever is left in a part-filled page is forced
    // out here at the end.
    if (last) Flush();
  }

 private:
  // Rounds, then clamps before narrowing, so a value slightly outside the range cannot wrap
  // around.
  static unsigned char Byte(float value) {
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
  }

  void Flush() {
    ogg_page page;
    while (ogg_stream_flush(&_stream, &page) > 0) Write(page);
  }
  void Write(const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), _file);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), _file);
  }

  std::FILE* _file;
  int _width, _height, _pictureX, _pictureY;
  int _frameWidth = 0, _frameHeight = 0;
  th_enc_ctx* _encoder = nullptr;
  ogg_stream_state _stream;
  // Planes of the padded frame, reused from one Add to the next; the chroma planes have half the
  // width and height.
  std::vector<unsigned char> _y, _cb, _cr;
};

/// The colours of the test pattern: frame k has top above bottom, each a flat colour.
Rgb PatternTop(int frame) { return {frame * 25 / 255.0f, (200 - frame * 15) / 255.0f, 100 / 255.0f}; }
// In range for the ten frames used: frame 9 has red 40 and blue 220. From frame 12 red would be
// negative.
Rgb PatternBottom(int frame) { return {(220 - frame * 20) / 255.0f, 60 / 255.0f, (40 + frame * 20) / 255.0f}; }

// One second of video: ten frames at 10 per second. The colours meet at row 12, an even row, so no
// chroma block averages the two.
void MakePattern(const std::string& path) {
  constexpr int width = 40, height = 24, frames = 10;
  Encoder encoder(path, width, height, 4, 6, 10, 63);
  for (int frame = 0; frame < frames; ++frame) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) image.At(x, y) = y < height / 2 ? PatternTop(frame) : PatternBottom(frame);
    }
    encoder.Add(image, frame == frames - 1);
  }
}

/// The word in the font, as coverage from 0 to 1, centred on a canvas of width x height.
std::vector<float> Lettering(const std::string& font, const std::string& word, int pixels, int width, int height,
                             int baseline) {
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, font.c_str(), 0, &face) != 0) {
    throw std::runtime_error("cannot read the font " + font);
  }
  // A width of 0 makes it follow the height.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
  const int tracking = pixels / 12;  // letters set a little apart
  int advance = 0;
  // First pass: measures the word so that it can be centred. Advances are in 1/64 pixel, hence the
  // shift by 6.
  for (char letter : word) {
    FT_Load_Char(face, static_cast<FT_ULong>(letter), FT_LOAD_DEFAULT);
    advance += static_cast<int>(face->glyph->advance.x >> 6) + tracking;
  }
  // The last letter has no gap after it.
  advance -= tracking;
  std::vector<float> coverage(static_cast<std::size_t>(width) * height, 0);
  // Negative when the word is wider than the canvas; the bounds check below then clips both ends.
  int pen = (width - advance) / 2;
  for (char letter : word) {
    FT_Load_Char(face, static_cast<FT_ULong>(letter), FT_LOAD_RENDER);
    // The face has one glyph slot, overwritten by the next load, so the bitmap is copied out
    // before moving on.
    const FT_GlyphSlot glyph = face->glyph;
    for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
      for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
        const int x = pen + glyph->bitmap_left + static_cast<int>(column);
        // bitmap_top counts upwards from the baseline while rows count downwards, so it is
        // subtracted.
        const int y = baseline - glyph->bitmap_top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        coverage[static_cast<std::size_t>(y) * width + x] =
            glyph->bitmap.buffer[row * static_cast<unsigned>(glyph->bitmap.pitch) + column] / 255.0f;
      }
    }
    pen += static_cast<int>(glyph->advance.x >> 6) + tracking;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return coverage;
}

/// Two seconds: a sea at dusk, a low sun rising behind a skimming bird's wings, and the name fading in.
void MakeSplash(const std::string& font, const std::string& path) {
  constexpr int width = 360, height = 640, fps = 24, frames = 48;
  // Rendered once, at the same size as the frames, so the drawing loop can index it by pixel.
  const std::vector<float> word = Lettering(font, "SKARVEL", 64, width, height, 470);
  const Rgb skyTop{0.05f, 0.09f, 0.20f}, skyLow{0.55f, 0.27f, 0.30f}, sea{0.04f, 0.12f, 0.20f};
  const Rgb sun{1.0f, 0.72f, 0.35f}, ink{0.97f, 0.95f, 0.90f}, bird{0.03f, 0.04f, 0.08f};
  const float horizon = 380;
  Encoder encoder(path, width, height, 0, 0, fps, 48);
  for (int frame = 0; frame < frames; ++frame) {
    // Reaches exactly 1 on the last frame, 47 / 47.
    const float t = static_cast<float>(frame) / (frames - 1);
    // In over the first fifth and out from 0.85, so the first and last frames are fully black.
    const float fade = Smooth(0.0f, 0.2f, t) * (1 - Smooth(0.85f, 1.0f, t));
    // The sun's centre climbs from row 420, below the horizon, to row 310 at t = 0.7. Its disc is
    // drawn in the sky branch alone, so the sea hides the lower part.
    const float sunY = horizon + 40 - 110 * Smooth(0.0f, 0.7f, t);
    const float lettering = Smooth(0.35f, 0.65f, t);
    // Two full wing beats over the video, from -1 to 1.
    const float flap = std::sin(t * 6.2832f * 2.0f);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float fx = x + 0.5f, fy = y + 0.5f;
        Rgb c;
        if (fy < horizon) {
          c = Mix(skyTop, skyLow, std::pow(fy / horizon, 1.6f));
          const float d = std::hypot(fx - width / 2.0f, fy - sunY);
          // The two-pixel ramp from 58 to 60 smooths the edge of the disc; the next line adds a
          // faint glow out to 150.
          c = Mix(c, sun, 1 - Smooth(58, 60, d));
          c = Mix(c, sun, 0.25f * (1 - Smooth(60, 150, d)));
        } else {
          c = Mix(skyLow, sea, Smooth(horizon, horizon + 90, fy));
          // The sun's path on the water, broken into ripples.
          const float ripple = 0.5f + 0.5f * std::sin(fy * 0.55f + frame * 0.4f);
          // The lit strip widens towards the viewer: its outer edge is 46 pixels from the centre
          // at the horizon and about 85 at the bottom.
          const float band = 1 - Smooth(20, 46 + (fy - horizon) * 0.15f, std::abs(fx - width / 2.0f));
          c = Mix(c, sun, 0.35f * band * ripple * (1 - Smooth(horizon, height, fy)));
        }
        // The bird: two wings rising from a small body and bending down at the tips, in front of the sun.
        const float bx = fx - width / 2.0f, by = fy - (sunY - 6);
        // 0 at the body and 1 at the wing tip, 50 pixels to either side.
        const float span = std::abs(bx) / 50;
        if (span < 1) {
          // Height of the wing's centre line, negative being up. With flap 0 it peaks about 5.6
          // pixels above the body near span 0.56 and comes down to 2 above at the tip; flap 1
          // lifts the tip to 5 above, flap -1 drops it to 1 below.
          const float wing = -(20 + 9 * flap) * span + (18 + 6 * flap) * span * span;
          const float thickness = 1.2f + 3.0f * (1 - span);
          const float distance = std::abs(by - wing);
          c = Mix(c, bird, 1 - Smooth(thickness - 1.0f, thickness, distance));
        }
        // The lettering goes over the bird and scenery but before the fade, so it darkens with the
        // rest of the picture.
        c = Mix(c, ink, lettering * word[static_cast<std::size_t>(y) * width + x]);
        image.At(x, y) = Mix(Rgb{0, 0, 0}, c, fade);
      }
    }
    encoder.Add(image, frame == frames - 1);
  }
}

}  // namespace

// Exits with 2 for a wrong argument count and 1 for a failure. The splash is made first, so if it
// fails the pattern is not attempted.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_video FONT SPLASH.ogv PATTERN.ogv\n");
    return 2;
  }
  try {
    MakeSplash(argv[1], argv[2]);
    MakePattern(argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_video: %s\n", error.what());
    return 1;
  }
  return 0;
}
