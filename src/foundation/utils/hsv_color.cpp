/*
 * Converts hue, saturation and value to RGB by sixths of a turn, and formats the colour as text.
 */
#include "foundation/utils/hsv_color.h"

#include <fmt/format.h>

#include <cmath>

namespace Vexmoor::Utils {

HSVColor::operator Engine::Color() const {
  const float turn = h - std::floor(h);
  const float sector = turn * 6;
  const float whole = std::floor(sector);
  const float f = sector - whole;
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  // A tiny negative hue can round turn up to 1 and whole to 6; the remainder brings that back to
  // sector 0.
  switch (static_cast<int>(whole) % 6) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
  }
}

HSVColor::operator std::string() const { return fmt::format("HSVA({}, {}, {}, {})", h, s, v, a); }

}  // namespace Vexmoor::Utils
