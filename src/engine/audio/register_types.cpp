/*
 * Links sound and video to the content system: one function registers types under the names
 * content uses, the other ties the wav and ogv extensions to loaders. A loader reads the whole
 * file into memory and passes the bytes to the clip's parser, whose exceptions reach whoever
 * called the loader.
 */
#include "engine/audio/register_types.h"

#include <filesystem>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/video_clip.h"
#include "engine/audio/video_player.h"
#include "engine/core/files.h"
#include "engine/scene/assets.h"

namespace Engine {

namespace {

// Copies the text, as the parsers take std::byte; a file that ReadFile gives nothing for becomes
// an exception.
std::vector<std::byte> ReadBytes(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error("there is no such file");
  const auto* begin = reinterpret_cast<const std::byte*>(text->data());
  return std::vector<std::byte>(begin, begin + text->size());
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& types) {
  types.Register<AudioClip>("AudioClip");
  types.Register<AudioSource>("AudioSource");
  types.Register<AudioListener>("AudioListener");
  types.Register<VideoClip>("VideoClip");
  types.Register<VideoPlayer>("VideoPlayer");
}

void AddAudioLoaders(Assets& assets) {
  assets.AddLoader("wav", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
    return AudioClip::FromWav(ReadBytes(file));
  });
  assets.AddLoader("ogv", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
    return VideoClip::FromOgv(ReadBytes(file));
  });
}

}  // namespace Engine
