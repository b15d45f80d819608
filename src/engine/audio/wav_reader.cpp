// Reads the WAV files that the game's sounds come in: a RIFF file with a "fmt " chunk and a "data" chunk.
#include <fmt/format.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Engine {

namespace {

constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t floatFormat = 3;
constexpr std::uint16_t extensibleFormat = 0xFFFE;
// Also keeps the conversion to int in FromWav within range.
constexpr std::uint32_t maximumFrequency = 384000;

[[noreturn]] void Damaged(const std::string& what) { throw std::runtime_error(what); }

// Little-endian, built from the highest byte down: 44 AC 00 00 in hex gives 0xAC44, or 44100. The
// caller must make sure that four bytes are there.
std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | std::to_integer<std::uint32_t>(bytes[at + i]);
  return value;
}

std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[at]) |
                                    (std::to_integer<unsigned>(bytes[at + 1]) << 8));
}

// Compares exactly four bytes, so both the tag and the data at that offset must have them.
bool TagIs(std::span<const std::byte> bytes, std::size_t at, std::string_view tag) {
  return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// The fields of the fmt chunk that decoding needs; once ReadFormat returns, tag is the real format
// even for an extensible file.
struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t frequency = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

// Whatever this returns can be decoded by ReadSamples, which relies on these checks and makes none
// of its own.
Format ReadFormat(std::span<const std::byte> chunk) {
  if (chunk.size() < 16) Damaged("the fmt chunk is shorter than 16 bytes");
  Format format;
  format.tag = ReadU16(chunk, 0);
  format.channels = ReadU16(chunk, 2);
  format.frequency = ReadU32(chunk, 4);
  format.blockAlign = ReadU16(chunk, 12);
  format.bits = ReadU16(chunk, 14);
  if (format.tag == extensibleFormat) {
    // The real format is the first two bytes of the sub-format's identifier.
    if (chunk.size() < 40) Damaged("the extensible fmt chunk is shorter than 40 bytes");
    format.tag = ReadU16(chunk, 24);
  }
  if (format.channels != 1 && format.channels != 2) {
    Damaged(fmt::format("{} channels: only mono and stereo sounds are played", format.channels));
  }
  if (format.frequency == 0 || format.frequency > maximumFrequency) {
    Damaged(fmt::format("a frequency of {} frames a second", format.frequency));
  }
  const bool supported = (format.tag == pcmFormat && (format.bits == 8 || format.bits == 16)) ||
                         (format.tag == floatFormat && format.bits == 32);
  if (!supported) {
    Damaged(fmt::format("{}-bit samples of format {}: only 8-bit and 16-bit PCM and 32-bit float are read", format.bits,
                        format.tag));
  }
  // For 16-bit stereo the block must be 2 * 16 / 8 = 4 bytes. This rules out a zero divisor in
  // ReadSamples and padding between samples, which its offsets do not allow for.
  if (format.blockAlign != format.channels * format.bits / 8) {
    Damaged(
        fmt::format("a block of {} bytes for {} channels of {} bits", format.blockAlign, format.channels, format.bits));
  }
  return format;
}

// Samples stay interleaved by channel. With blocks of 4 bytes in stereo, 10 bytes of data hold 2
// whole frames, so 4 samples.
std::vector<float> ReadSamples(const Format& format, std::span<const std::byte> data) {
  const std::size_t bytesPerSample = format.bits / 8u;
  // A partial last frame is dropped.
  const std::size_t count = data.size() / format.blockAlign * format.channels;
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * bytesPerSample;
    switch (format.bits) {
      // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
      case 8: samples[i] = static_cast<float>(std::to_integer<int>(data[at]) - 128) / 128.0f; break;
      // The cast restores the sign, so -32768 becomes -1 and 32767 just under 1.
      case 16: samples[i] = static_cast<float>(static_cast<std::int16_t>(ReadU16(data, at))) / 32768.0f; break;
      default: {
        // Only 32-bit float gets here. Its bits are copied rather than converted, and values
        // beyond -1 to 1 are kept.
        const std::uint32_t bits = ReadU32(data, at);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        samples[i] = value;
      }
    }
  }
  return samples;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWav(std::span<const std::byte> bytes) {
  // The size in bytes 4 to 7 is not used; the chunks are held to the real length of the file
  // instead.
  if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
    Damaged("not a WAV file: it does not start with a RIFF WAVE header");
  }
  std::optional<Format> format;
  std::optional<std::span<const std::byte>> data;
  std::size_t at = 12;
  // Ends at the first data chunk, so what follows it is not looked at. Chunks with other tags are
  // skipped, and fewer than 8 bytes at the end are ignored.
  while (at + 8 <= bytes.size() && !data) {
    const std::uint32_t size = ReadU32(bytes, at + 4);
    // Subtracting cannot wrap, as the loop condition leaves at least 8 bytes. A size of 100 at
    // byte 12 of a 60-byte file exceeds the 40 left by 60.
    if (size > bytes.size() - at - 8) {
      Damaged(fmt::format("the chunk at byte {} runs {} bytes past the end of the file", at,
                          size - (bytes.size() - at - 8)));
    }
    const auto chunk = bytes.subspan(at + 8, size);
    if (TagIs(bytes, at, "fmt ")) {
      format = ReadFormat(chunk);
    } else if (TagIs(bytes, at, "data")) {
      if (!format) Damaged("the data chunk comes before the fmt chunk");
      data = chunk;
    }
    // A chunk of 5 bytes advances by 14. Padding missing at the end of the file puts this one past
    // it, which ends the loop.
    at += 8 + size + (size & 1u);  // chunks are padded to an even size
  }
  if (!format) Damaged("there is no fmt chunk");
  if (!data) Damaged("there is no data chunk");
  return std::make_unique<AudioClip>(format->channels, static_cast<int>(format->frequency),
                                     ReadSamples(*format, *data));
}

}  // namespace Engine
