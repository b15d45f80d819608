#pragma once
/// What the UI hands the renderer each frame: batches of screen-space triangles over the 3D view, in order.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// A point of a UI triangle, in pixels of the game's screen (1080x1920 unless a test sets another; origin bottom
/// left), with its texture coordinate (origin top left of the image) and its colour (not premultiplied).
struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

enum class UiShading {
  Image,        ///< texture x colour
  DistanceText  ///< the texture's alpha is a signed distance field: crisp glyphs with an outline
};

/// Triangles that share one texture and one shading, drawn in the order they are listed.
struct UiBatch {
  Ref<Texture> texture;  ///< Empty: plain white.
  UiShading shading = UiShading::Image;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  ///< In distance-field units, 0 to 0.5.
  /// Scissor rectangle in screen pixels (x, y, width, height); width 0: none.
  Vector4 clip{0, 0, 0, 0};
  std::vector<UiVertex> vertices;  ///< Three a triangle.
};

/// One canvas's worth of drawing, back to front.
struct UiDrawList {
  int sortingOrder = 0;
  std::vector<UiBatch> batches;
};

}  // namespace Engine
