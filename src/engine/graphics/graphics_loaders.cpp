/*
 * Gives an Assets the functions that make Textures from PNG files and Shaders from pairs of source
 * files. A shader is known by its .vert file, and the .frag file is found from that name.
 */
#include "engine/graphics/graphics_loaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/graphics/gpu_program.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace Engine {

namespace {

// Works on the text of the paths alone: with the folder "assets", "assets/shaders/toon.vert" gives
// "shaders/toon.vert".
std::string Relative(const Assets& assets, const std::filesystem::path& file) {
  return file.lexically_relative(assets.Folder()).generic_string();
}

std::unique_ptr<Asset> LoadTexture(const std::filesystem::path& file) {
  Image image = ReadPng(file);
  return std::make_unique<Texture>(image.width, image.height, std::move(image.rgba));
}

std::unique_ptr<Asset> LoadShader(const Assets& assets, const std::filesystem::path& vertexFile) {
  std::filesystem::path fragmentFile = vertexFile;
  fragmentFile.replace_extension(".frag");
  const std::string vertexName = Relative(assets, vertexFile);
  const std::string fragmentName = Relative(assets, fragmentFile);
  const std::optional<std::string> vertex = ReadFile(vertexFile);
  if (!vertex) throw ContentFault(fmt::format("{}: no such file", vertexName));
  const std::optional<std::string> fragment = ReadFile(fragmentFile);
  if (!fragment)
    throw ContentFault(fmt::format("{}: no such file, and a shader needs one beside {}", fragmentName, vertexName));
  std::unique_ptr<Shader> shader;
  try {
    shader = std::make_unique<Shader>(vertexName, *vertex, fragmentName, *fragment);
  } catch (const std::invalid_argument& error) {
    throw ContentFault(error.what());
  }
  if (Gpu::HasCurrentContext()) {
    // Compiled once here to find its faults while loading; the renderer keeps its own program.
    glDeleteProgram(Gpu::CompileProgram(*shader, false));
    // The outline pass is compiled with OUTLINE_PASS defined, so it can hold errors that the plain
    // compile does not meet.
    if (shader->HasOutlinePass()) glDeleteProgram(Gpu::CompileProgram(*shader, true));
  }
  return shader;
}

}  // namespace

void AddGraphicsLoaders(Assets& assets) {
  assets.AddLoader("png", LoadTexture);
  // The loader keeps a reference to assets, which must therefore still exist whenever the loader
  // runs.
  assets.AddLoader("vert", [&assets](const std::filesystem::path& file) { return LoadShader(assets, file); });
}

}  // namespace Engine
