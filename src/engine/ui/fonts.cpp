/*
 * Reads each font path at most once and keeps the result, null for a failure, so asking again
 * neither reads nor logs. The default font goes through the same map.
 */
#include "engine/ui/fonts.h"

#include <exception>

#include "engine/core/log.h"

namespace Engine {

Fonts::Fonts(Application& /*app*/) {}

Fonts::~Fonts() = default;

std::filesystem::path Fonts::DefaultPath() { return SKARVEL_FONT; }

Font* Fonts::Default() { return Get(DefaultPath()); }

Font* Fonts::Get(const std::filesystem::path& path) {
  if (auto known = _fonts.find(path); known != _fonts.end()) return known->second.get();
  std::unique_ptr<Font> font;
  try {
    font = std::make_unique<Font>(path);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  return _fonts.emplace(path, std::move(font)).first->second.get();
}

}  // namespace Engine
