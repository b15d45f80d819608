// Reads Theora video from Ogg files in memory: the checks of VideoClip::FromOgv and the frames of VideoDecoder.
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/audio/video_clip.h"
#include "engine/audio/video_decoder.h"

namespace Engine {

namespace {

[[noreturn]] void Damaged(const std::string& what) { throw std::runtime_error(what); }

/// Walks the pages of an Ogg file and hands out the packets of its Theora stream; the others are passed over.
class TheoraStream {
 public:
  // The span is borrowed, so the bytes must outlive this object.
  explicit TheoraStream(std::span<const std::byte> bytes) : _bytes(bytes) {
    ogg_sync_init(&_sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~TheoraStream() {
    // _stream holds libogg memory only while _hasStream is set; TryStream has already cleared a
    // stream it turned down.
    if (_hasStream) ogg_stream_clear(&_stream);
    ogg_sync_clear(&_sync);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }
  // A copy would free the same libogg and libtheora memory twice.
  TheoraStream(const TheoraStream&) = delete;
  TheoraStream& operator=(const TheoraStream&) = delete;

  /// Reads the three headers into info, comment and setup.
  void ReadHeaders() {
    // Packets already buffered are used up before another page is fetched. TryStream consumes the
    // first header itself and sets the count to 1, so this loop decodes the other two.
    int headers = 0;
    while (headers < 3) {
      if (_hasStream) {
        ogg_packet packet;
        const int result = ogg_stream_packetout(&_stream, &packet);
        if (result < 0) Damaged("the video's headers are damaged: part of them is missing");
        if (result == 1) {
          const int header = th_decode_headerin(&info, &comment, &setup, &packet);
          if (header < 0) Damaged("the video's headers are damaged");
          // Zero means that libtheora met a frame's packet before it had all three headers.
          if (header == 0) Damaged("the video's headers are incomplete");
          ++headers;
          continue;
        }
      }
      ogg_page page;
      if (!NextPage(page))
        Damaged(_hasStream ? "the file ends inside the video's headers" : "there is no Theora video in it");
      // A page that begins a stream is tried only until a Theora stream is found, so the first one
      // in the file is played.
      if (ogg_page_bos(&page) != 0) {
        if (!_hasStream) TryStream(page, headers);
      } else if (_hasStream) {
        ogg_stream_pagein(&_stream, &page);  // refuses pages of the other streams
      }
    }
  }

  /// The next frame's packet; false at the end of the video.
  bool NextPacket(ogg_packet& packet) {
    // The packet points into memory of _stream, so it must be used before the next call.
    for (;;) {
      const int result = ogg_stream_packetout(&_stream, &packet);
      if (result == 1) return true;
      if (result < 0) Damaged("the video is damaged: part of it is missing");
      // Reached only when no packet is left, so the frames on the last page are still handed out.
      if (_ended) return false;
      ogg_page page;
      if (!NextPage(page)) return false;
      // The serial number is compared here so that the end of another stream, such as the sound,
      // does not set _ended.
      if (ogg_page_serialno(&page) == _stream.serialno) {
        ogg_stream_pagein(&_stream, &page);
        _ended = ogg_page_eos(&page) != 0;
      }
    }
  }

  th_info info;
  th_comment comment;
  // Allocated by th_decode_headerin while the headers are read, and needed by th_decode_alloc.
  th_setup_info* setup = nullptr;

 private:
  static constexpr std::size_t chunk = std::size_t{64} * 1024;

  /// False at the end of the file.
  bool NextPage(ogg_page& page) {
    // Feeds libogg one chunk at a time until it can give a whole page. A file of 150000 bytes goes
    // in as 65536, 65536 and 18928.
    for (;;) {
      const int result = ogg_sync_pageout(&_sync, &page);
      if (result == 1) {
        _pages = true;
        return true;
      }
      // A negative result means bytes had to be skipped to look for a page. Before the first page
      // that marks another kind of file, later a corrupt page.
      if (result < 0) Damaged(_pages ? "the file is damaged: a page fails its check" : "not an Ogg file");
      if (_fed == _bytes.size()) {
        // Bytes fed but not returned as a page are the start of one that never ends. An empty file
        // has none and simply returns false.
        if (_sync.fill > _sync.returned) Damaged(_pages ? "the file is cut short inside a page" : "not an Ogg file");
        return false;
      }
      const std::size_t size = std::min(chunk, _bytes.size() - _fed);
      char* buffer = ogg_sync_buffer(&_sync, static_cast<long>(size));
      std::memcpy(buffer, _bytes.data() + _fed, size);
      ogg_sync_wrote(&_sync, static_cast<long>(size));
      _fed += size;
    }
  }

  /// Takes the stream that page begins as the video when its first packet is a Theora header.
  void TryStream(ogg_page& page, int& headers) {
    // The stream must be set up to get at its first packet; when that is no Theora header, it is
    // cleared so that a later page can try again.
    ogg_stream_init(&_stream, ogg_page_serialno(&page));
    ogg_stream_pagein(&_stream, &page);
    ogg_packet packet;
    if (ogg_stream_packetout(&_stream, &packet) == 1 && th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
      _hasStream = true;
      headers = 1;
      return;
    }
    ogg_stream_clear(&_stream);
  }

  std::span<const std::byte> _bytes;
  // How many of _bytes have been copied into libogg.
  std::size_t _fed = 0;
  bool _pages = false;
  ogg_sync_state _sync;
  ogg_stream_state _stream;
  bool _hasStream = false;
  bool _ended = false;
};

std::uint8_t Clamp8(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// Counts frames by their packets without decoding a picture, so damage inside a frame's data shows
// up only in DecodeTo.
std::unique_ptr<VideoClip> VideoClip::FromOgv(std::vector<std::byte> bytes) {
  auto clip = std::make_unique<VideoClip>();
  {
    TheoraStream stream(bytes);
    stream.ReadHeaders();
    const th_info& info = stream.info;
    if (info.pic_width == 0 || info.pic_height == 0) Damaged("the video's picture is empty");
    // Both are divisors: the denominator here, and the rate that the numerator gives in Length().
    if (info.fps_numerator == 0 || info.fps_denominator == 0) Damaged("the video has no frame rate");
    clip->_width = static_cast<int>(info.pic_width);
    clip->_height = static_cast<int>(info.pic_height);
    clip->_frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    ogg_packet packet;
    while (stream.NextPacket(packet)) ++clip->_frameCount;
    if (clip->_frameCount == 0) Damaged("the video has no frames");
  }
  // Moved only after the block above has ended the stream that reads from these bytes.
  clip->_bytes = std::move(bytes);
  return clip;
}

struct VideoDecoder::State {
  // If this throws, the stream member still cleans up after itself, while ~State does not run; no
  // decoder exists by then.
  explicit State(const VideoClip& clip) : stream(clip.Bytes()) {
    stream.ReadHeaders();
    decoder = th_decode_alloc(&stream.info, stream.setup);
    if (decoder == nullptr) Damaged("the video's headers are damaged");
  }
  // Runs before the stream member is destroyed, so the decoder goes before the info and setup it
  // was made from.
  ~State() { th_decode_free(decoder); }

  TheoraStream stream;
  th_dec_ctx* decoder = nullptr;
};

VideoDecoder::VideoDecoder(const VideoClip& clip) : _state(std::make_unique<State>(clip)) {}

VideoDecoder::~VideoDecoder() = default;

// Frames build on earlier ones, so those in between are decoded too: from frame 3, a call for 6
// decodes 4, 5 and 6. A frame already passed decodes nothing and returns false.
bool VideoDecoder::DecodeTo(std::int64_t frame) {
  bool changed = false;
  while (_frame < frame) {
    ogg_packet packet;
    if (!_state->stream.NextPacket(packet)) break;
    const int result = th_decode_packetin(_state->decoder, &packet, nullptr);
    if (result < 0) Damaged("frame " + std::to_string(_frame + 1) + " of the video is damaged");
    ++_frame;
    changed = changed || result == 0;  // otherwise the frame repeats the one before
  }
  return changed;
}

std::vector<std::uint8_t> VideoDecoder::Picture() const {
  const th_info& info = _state->stream.info;
  const int width = static_cast<int>(info.pic_width);
  const int height = static_cast<int>(info.pic_height);
  // Filling with 255 sets the alpha bytes, which the loops below leave alone.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
  // Nothing has been decoded yet, so the picture is opaque black.
  if (_frame < 0) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
    return rgba;
  }
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_state->decoder, planes);
  // 4:2:2 halves the chroma planes across, 4:2:0 also down: there the pixel at x 5, y 3 takes the
  // chroma sample at 2, 1.
  const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
  const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
  // BT.601 with luma in 16 to 235 and chroma in 16 to 240, in 16.16 fixed point.
  for (int row = 0; row < height; ++row) {
    // The picture is a window in the coded frame. The offset is added before the shift because the
    // chroma planes cover the whole frame.
    const int y = row + static_cast<int>(info.pic_y);
    const unsigned char* luma = planes[0].data + static_cast<std::ptrdiff_t>(y) * planes[0].stride;
    const unsigned char* blue = planes[1].data + static_cast<std::ptrdiff_t>(y >> chromaShiftY) * planes[1].stride;
    const unsigned char* red = planes[2].data + static_cast<std::ptrdiff_t>(y >> chromaShiftY) * planes[2].stride;
    std::uint8_t* out = rgba.data() + static_cast<std::size_t>(row) * width * 4;
    for (int column = 0; column < width; ++column) {
      const int x = column + static_cast<int>(info.pic_x);
      // 76309 / 65536 is about 255 / 219, which stretches luma 16 to 235 over 0 to 255.
      const int l = 76309 * (luma[x] - 16);
      const int cb = blue[x >> chromaShiftX] - 128;
      const int cr = red[x >> chromaShiftX] - 128;
      // Adding 32768, half of 65536, rounds to nearest. Values can leave the byte range: luma 255
      // with neutral chroma gives 278, clamped to 255.
      out[0] = Clamp8((l + 104597 * cr + 32768) >> 16);
      out[1] = Clamp8((l - 25675 * cb - 53279 * cr + 32768) >> 16);
      out[2] = Clamp8((l + 132201 * cb + 32768) >> 16);
      out += 4;
    }
  }
  return rgba;
}

}  // namespace Engine
