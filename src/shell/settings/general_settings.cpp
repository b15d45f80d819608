/*
 * Works out the number of the last level from the scenes in the build list, so that the level
 * range follows the scene names. Validate overwrites totalLevels on each call, whatever was
 * authored there.
 */
#include "shell/settings/general_settings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"

namespace Ostwick {

namespace {
/// The scene's file name without folder, read as a whole decimal number.
std::optional<int> LevelNumberOf(std::string_view scene) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  const std::string_view name = scene.substr(scene.rfind('/') + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The parse must use up the name: "Levels/12" gives 12, while "Level12", "12b" and a number too
  // large for int give nothing.
  if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  return number;
}
}  // namespace

void LevelSettings::Describe(Engine::Type<LevelSettings>& type) {
  type.Field("repeatFrom", &LevelSettings::repeatFrom)
      .Field("totalLevels", &LevelSettings::totalLevels)
      .Action("Validate", &LevelSettings::ValidateAction)
      .Action("ShowNotSyncMessage", &LevelSettings::ShowNotSyncMessageAction);
}

bool LevelSettings::Validate() {
  // Scenes "Menu", "3" and "12" give 12; gaps in the numbering do not matter.
  int largest = -1;
  for (const std::string& scene : Engine::Application::Current().Scenes().BuildList()) {
    if (auto number = LevelNumberOf(scene)) largest = std::max(largest, *number);
  }
  totalLevels = largest;
  return true;
}

bool LevelSettings::ShowNotSyncMessage() {
  Validate();
  return false;
}

}  // namespace Ostwick
