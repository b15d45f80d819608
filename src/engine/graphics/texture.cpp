/*
 * Keeps size, pixels and version in step.
 */
#include "engine/graphics/texture.h"

#include <stdexcept>
#include <string>

namespace Engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) { SetPixels(width, height, std::move(rgba)); }

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // Checked before anything is assigned, so a throw leaves the old image intact. A 2x3 image needs
  // 24 bytes.
  if (width < 0 || height < 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw std::invalid_argument("A texture of " + std::to_string(width) + "x" + std::to_string(height) +
                                " needs width x height x 4 bytes");
  }
  _width = width;
  _height = height;
  _pixels = std::move(rgba);
  ++_version;
}

// The version rises when the reference is handed out, not at the writes, so call this again for
// later edits.
std::vector<std::uint8_t>& Texture::EditPixels() {
  ++_version;
  return _pixels;
}

}  // namespace Engine
