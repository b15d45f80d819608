/*
 * Converts colours to hue, saturation and value, makes copies with one channel replaced, and reads
 * colours from hexadecimal text. The channel functions take the colour by value, so the caller's
 * colour stays as it was, and those taking an op hand its result to the overload taking a value.
 * ParseHTML builds the channels from digit pairs through Channel and HexDigit and catches what
 * they throw, so bad text ends in a log line and a clear colour.
 */
#include "foundation/utils/color_extensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace Vexmoor::Utils {

namespace ColorExtensions {

HSVColor ToHSV(const Engine::Color& color) {
  const float max = std::max({color.r, color.g, color.b});
  const float min = std::min({color.r, color.g, color.b});
  const float delta = max - min;
  float hue = 0;
  if (delta > 0) {
    if (max == color.r) {
      hue = (color.g - color.b) / delta;
      // With red largest and blue above green the sector is negative, and adding 6 wraps it: (1,
      // 0, 0.5) gives -0.5, then 5.5, a hue of about 0.917.
      if (hue < 0) hue += 6;
    } else if (max == color.g) {
      hue = (color.b - color.r) / delta + 2;
    } else {
      hue = (color.r - color.g) / delta + 4;
    }
    hue /= 6;
    // A tiny negative sector plus 6 can round to exactly 6, a hue of 1, which wraps to 0.
    if (hue >= 1) hue -= 1;
  }
  // Black has a max of 0, so its saturation is set to 0 rather than divided by it.
  return {hue, max > 0 ? delta / max : 0, max, color.a};
}

Engine::Color ToRGB(const HSVColor& color) { return color; }

Engine::Color R(Engine::Color color, float value) { return {value, color.g, color.b, color.a}; }
Engine::Color G(Engine::Color color, float value) { return {color.r, value, color.b, color.a}; }
Engine::Color B(Engine::Color color, float value) { return {color.r, color.g, value, color.a}; }
Engine::Color A(Engine::Color color, float value) { return {color.r, color.g, color.b, value}; }
Engine::Color R(Engine::Color color, const std::function<float(float)>& op) { return R(color, op(color.r)); }
Engine::Color G(Engine::Color color, const std::function<float(float)>& op) { return G(color, op(color.g)); }
Engine::Color B(Engine::Color color, const std::function<float(float)>& op) { return B(color, op(color.b)); }
Engine::Color A(Engine::Color color, const std::function<float(float)>& op) { return A(color, op(color.a)); }
Color32 R(Color32 color, std::uint8_t value) { return {value, color.g, color.b, color.a}; }
Color32 G(Color32 color, std::uint8_t value) { return {color.r, value, color.b, color.a}; }
Color32 B(Color32 color, std::uint8_t value) { return {color.r, color.g, value, color.a}; }
Color32 A(Color32 color, std::uint8_t value) { return {color.r, color.g, color.b, value}; }

}  // namespace ColorExtensions

namespace ColorUtils {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument(std::string("not a hexadecimal digit: '") + c + "'");
}

// Two digits make a byte, scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, about 0.502. The text must
// hold at + 2 characters, which ParseHTML checks first.
float Channel(std::string_view text, std::size_t at) {
  return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255;
}

}  // namespace

Engine::Color ParseHTML(std::optional<std::string_view> colorString) {
  try {
    if (!colorString) throw std::invalid_argument("the colour text is absent");
    const std::string_view text = *colorString;
    if (text.size() < 6) throw std::invalid_argument("a colour text needs six hexadecimal digits");
    const float alpha = text.size() == 8 ? Channel(text, 6) : 1.0f;
    return {Channel(text, 0), Channel(text, 2), Channel(text, 4), alpha};
  } catch (const std::exception& error) {
    Engine::Log::Exception("ParseHTML(\"{}\"): {}", colorString.value_or(""), error.what());
    return Engine::Color::Clear;
  }
}

}  // namespace ColorUtils

}  // namespace Vexmoor::Utils
