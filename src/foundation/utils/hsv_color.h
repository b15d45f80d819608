#pragma once
/// HSVColor: a colour as hue, saturation, value and alpha, for shifting hue or brightness and converting back.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace Vexmoor::Utils {

struct HSVColor {
  float h = 0;  ///< Fraction of a full turn, 0 to 1.
  float s = 0;
  float v = 0;  ///< Brightness; above 1 gives channels above 1.
  float a = 0;

  /// The hexcone model's RGB, not clamped, with alpha a.
  operator Engine::Color() const;
  /// "HSVA(h, s, v, a)", each number in its shortest exact form with a point as the decimal mark.
  operator std::string() const;

  HSVColor H(const std::function<float(float)>& op) const { return {op(h), s, v, a}; }
  HSVColor S(const std::function<float(float)>& op) const { return {h, op(s), v, a}; }
  HSVColor V(const std::function<float(float)>& op) const { return {h, s, op(v), a}; }
  HSVColor A(const std::function<float(float)>& op) const { return {h, s, v, op(a)}; }

  friend bool operator==(const HSVColor&, const HSVColor&) = default;
};

}  // namespace Vexmoor::Utils
