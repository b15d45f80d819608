#pragma once
/// GameSettings: the game's module switches, a data asset bound for the whole project.
#include "engine/scene/assets.h"

namespace Ostwick {

/// The switches of the optional modules.
struct ModuleSettings {
  static void Describe(Engine::Type<ModuleSettings>& type) {
    type.Field("enableAnalytics", &ModuleSettings::enableAnalytics)
        .Action("GetAnalytics", &ModuleSettings::GetAnalytics)
        .Action("UpdateAnalytics", &ModuleSettings::UpdateAnalytics);
  }

  /// The name of the build symbol that goes with the analytics switch.
  static constexpr const char* ANALYTICS_DIRECTIVE = "VEXMOOR_ANALYTICS";

  /// Level events reach analytics only while this is on; read at every event.
  bool enableAnalytics = false;

  /// Authoring action: switches analytics on.
  void GetAnalytics() { enableAnalytics = true; }
  /// Authoring action: brings the build symbols in line with the switches; the running game has none to change.
  void UpdateAnalytics() {}
};

class GameSettings final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<GameSettings>& type) {
    type.Field("moduleSettings", &GameSettings::moduleSettings);
  }

  ModuleSettings moduleSettings;
};

}  // namespace Ostwick
