#pragma once
/// Letterbox: where the game's fixed-size screen lies inside a drawable of any size, scaled to fit whole and
/// centred, and how points move between the two.
#include <glm/glm.hpp>

namespace Engine {

struct Letterbox {
  /// The game's screen scaled to fit drawable (both in pixels), centred, with bars on the two other sides.
  static Letterbox Fit(glm::ivec2 drawable, glm::vec2 screen);

  glm::ivec2 drawable{0, 0};  ///< Pixels of the whole surface.
  glm::vec2 screen{1080, 1920};
  /// The game's area in drawable pixels, origin bottom left.
  glm::ivec2 offset{0, 0};
  glm::ivec2 size{0, 0};

  /// Drawable pixels per game pixel.
  float Scale() const { return screen.x > 0 ? static_cast<float>(size.x) / screen.x : 0.0f; }
  /// A point of the drawable, origin top left as windows count, to game pixels, origin bottom left. Points in the
  /// bars map outside the screen.
  glm::vec2 DrawableToScreen(glm::vec2 topLeftPixel) const;
  /// A game pixel (origin bottom left) to the drawable (origin bottom left).
  glm::vec2 ScreenToDrawable(glm::vec2 screenPoint) const;
};

}  // namespace Engine
