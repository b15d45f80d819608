/*
 * Fits the game's screen into a drawable and maps points between them; sizes of zero or less give
 * zeros instead of a division by zero.
 */
#include "engine/graphics/letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(glm::ivec2 drawable, glm::vec2 screen) {
  Letterbox box;
  box.drawable = drawable;
  box.screen = screen;
  if (drawable.x <= 0 || drawable.y <= 0 || screen.x <= 0 || screen.y <= 0) return box;
  // The smaller ratio lets both sides fit: a 2000x1920 drawable and a 1080x1920 screen give scale
  // 1, size 1080x1920 and offset (460, 0).
  const float scale = std::min(static_cast<float>(drawable.x) / screen.x, static_cast<float>(drawable.y) / screen.y);
  // Rounded so that the side that fills the drawable fills it exactly.
  box.size = glm::ivec2(std::clamp(static_cast<int>(std::lround(screen.x * scale)), 1, drawable.x),
                        std::clamp(static_cast<int>(std::lround(screen.y * scale)), 1, drawable.y));
  box.offset = (drawable - box.size) / 2;
  return box;
}

glm::vec2 Letterbox::DrawableToScreen(glm::vec2 topLeftPixel) const {
  if (size.x <= 0 || size.y <= 0) return {0, 0};
  // Flipped first, because offset counts from the bottom.
  const glm::vec2 fromBottom(topLeftPixel.x, static_cast<float>(drawable.y) - topLeftPixel.y);
  return (fromBottom - glm::vec2(offset)) * screen / glm::vec2(size);
}

glm::vec2 Letterbox::ScreenToDrawable(glm::vec2 screenPoint) const {
  if (screen.x <= 0 || screen.y <= 0) return {0, 0};
  return glm::vec2(offset) + screenPoint * glm::vec2(size) / screen;
}

}  // namespace Engine
