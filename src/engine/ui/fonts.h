#pragma once
/// Fonts: the application's typefaces, each read once. The interface font is the one found when the game was built.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/font.h"

namespace Engine {

class Application;

class Fonts final : public Object {
 public:
  explicit Fonts(Application& app);
  ~Fonts() override;

  /// The interface font, read on first use; nullptr when it cannot be read (logged once, naming its path).
  Font* Default();
  /// The font at path, read on first use; nullptr, logged once, when it cannot be.
  Font* Get(const std::filesystem::path& path);

  /// Where the interface font is looked for.
  static std::filesystem::path DefaultPath();

  std::string DebugName() const override { return "Fonts"; }

 private:
  /// nullptr for a path that failed.
  std::map<std::filesystem::path, std::unique_ptr<Font>> _fonts;
};

}  // namespace Engine
