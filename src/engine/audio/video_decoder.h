#pragma once
/// VideoDecoder: turns the frames of a VideoClip, in order, into RGBA pictures.
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class VideoClip;

class VideoDecoder {
 public:
  /// Reads the clip's headers; throws std::runtime_error when they are damaged. The clip must outlive the decoder.
  explicit VideoDecoder(const VideoClip& clip);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  /// Decodes on up to frame (counted from 0; never back) or the last one; returns whether the picture changed.
  /// Throws std::runtime_error for a damaged frame.
  bool DecodeTo(std::int64_t frame);
  /// The frame decoded last; -1 before the first.
  std::int64_t Frame() const { return _frame; }
  /// The frame decoded last: rows from the top, 4 bytes a pixel, opaque.
  std::vector<std::uint8_t> Picture() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
  std::int64_t _frame = -1;
};

}  // namespace Engine
