#pragma once
/// ColorExtensions: HSV conversions of colours and copies with one channel replaced; ColorUtils: colours from
/// hexadecimal text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "foundation/utils/hsv_color.h"

namespace Vexmoor::Utils {

/// A colour of four bytes.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Vexmoor::Utils

namespace Vexmoor::Utils::ColorExtensions {

/// Hue in [0, 1); alpha carried over.
HSVColor ToHSV(const Engine::Color& color);
Engine::Color ToRGB(const HSVColor& color);

Engine::Color R(Engine::Color color, float value);
Engine::Color G(Engine::Color color, float value);
Engine::Color B(Engine::Color color, float value);
Engine::Color A(Engine::Color color, float value);
Engine::Color R(Engine::Color color, const std::function<float(float)>& op);
Engine::Color G(Engine::Color color, const std::function<float(float)>& op);
Engine::Color B(Engine::Color color, const std::function<float(float)>& op);
Engine::Color A(Engine::Color color, const std::function<float(float)>& op);
Color32 R(Color32 color, std::uint8_t value);
Color32 G(Color32 color, std::uint8_t value);
Color32 B(Color32 color, std::uint8_t value);
Color32 A(Color32 color, std::uint8_t value);

}  // namespace Vexmoor::Utils::ColorExtensions

namespace Vexmoor::Utils::ColorUtils {

/// "RRGGBB" or exactly "RRGGBBAA", digits of either case, no leading mark; beyond six characters only an
/// eight-character text carries alpha. A bad or absent text logs an exception and gives (0, 0, 0, 0).
Engine::Color ParseHTML(std::optional<std::string_view> colorString);

}  // namespace Vexmoor::Utils::ColorUtils
