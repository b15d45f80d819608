#include "engine/graphics/image_file.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/files.h"

namespace Engine {

namespace {

// The decoder copies each IDAT chunk into a buffer it makes for the first one that holds data, so an empty one
// before that would be copied to a null pointer. Empty chunks carry nothing: they are dropped before decoding. The
// walk stops at the first chunk that does not fit, and the decoder says what is wrong with it.
void DropEmptyImageData(std::string& png) {
  constexpr std::size_t signature = 8;
  constexpr std::size_t frame = 12;  // length, type and checksum
  const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[at])); };
  for (std::size_t at = signature; at + frame <= png.size();) {
    const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    if (length > png.size() - at - frame) return;
    if (length == 0 && png.compare(at + 4, 4, "IDAT") == 0) {
      png.erase(at, frame);
      continue;
    }
    at += frame + length;
  }
}

}  // namespace

Image ReadPng(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("no such file");
  DropEmptyImageData(*bytes);
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                          static_cast<int>(bytes->size()), &width, &height, &channels, 4);
  if (pixels == nullptr) throw std::runtime_error(fmt::format("not a readable PNG image ({})", stbi_failure_reason()));
  Image image{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(pixels);
  return image;
}

void WritePng(const std::filesystem::path& file, const Image& image) {
  std::string encoded;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (image.width <= 0 || image.height <= 0 ||
      stbi_write_png_to_func(append, &encoded, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    throw std::runtime_error(fmt::format("{}: the image could not be encoded", file.string()));
  }
  ReplaceFile(file, encoded);
}

}  // namespace Engine
