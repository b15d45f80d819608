#pragma once
/// Reading and writing PNG images as RGBA pixels, rows from the top.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< Rows from the top, 4 bytes a pixel.
};

/// Throws std::runtime_error saying what is wrong with the file.
Image ReadPng(const std::filesystem::path& file);
/// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace Engine
