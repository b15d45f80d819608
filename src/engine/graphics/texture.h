#pragma once
/// Texture: an image of RGBA pixels, kept in memory and copied to the graphics device when it is drawn.
#include <cstdint>
#include <vector>

#include "engine/scene/assets.h"

namespace Engine {

class Texture : public Asset {
 public:
  Texture() = default;
  Texture(int width, int height, std::vector<std::uint8_t> rgba);

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Rows from the top, 4 bytes a pixel, not premultiplied.
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  /// Replaces the pixels; the device copy is refreshed before the next draw.
  void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
  /// Writes into the pixels in place (a font atlas growing); marks the texture changed.
  std::vector<std::uint8_t>& EditPixels();

  /// Bumped at every change, so the device knows when its copy is stale.
  std::uint64_t Version() const { return _version; }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
  std::uint64_t _version = 1;
};

}  // namespace Engine
