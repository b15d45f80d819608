#pragma once
/// Rect: an axis-aligned rectangle in the units of a canvas, by its lower-left corner and its size.
#include "engine/core/math.h"

namespace Engine {

struct Rect {
  Vector2 min{0, 0};
  Vector2 size{0, 0};

  Vector2 Max() const { return min + size; }
  Vector2 Center() const { return min + size * 0.5f; }
  /// The point at a fraction of the way across each axis: (0, 0) is the lower-left corner, (1, 1) the upper right.
  Vector2 At(Vector2 fraction) const { return min + size * fraction; }
  /// Edges included.
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
