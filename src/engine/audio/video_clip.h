#pragma once
/// VideoClip: a Theora video in an Ogg file (.ogv), kept whole in memory and decoded as it plays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/assets.h"

namespace Engine {

class VideoClip : public Asset {
 public:
  /// Reads the headers and walks every page, so that a damaged or cut file fails here rather than while it plays.
  /// Throws std::runtime_error saying what is wrong.
  static std::unique_ptr<VideoClip> FromOgv(std::vector<std::byte> bytes);

  /// Of the picture shown, in pixels.
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Frames a second.
  double FrameRate() const { return _frameRate; }
  std::int64_t FrameCount() const { return _frameCount; }
  /// Seconds: every frame shown for its time.
  double Length() const { return static_cast<double>(_frameCount) / _frameRate; }
  const std::vector<std::byte>& Bytes() const { return _bytes; }

 private:
  std::vector<std::byte> _bytes;
  int _width = 0;
  int _height = 0;
  double _frameRate = 1;
  std::int64_t _frameCount = 0;
};

}  // namespace Engine
