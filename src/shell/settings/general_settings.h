#pragma once
/// GeneralSettings: the player-facing identity of the game and the range of its levels, a data asset bound for the
/// whole project.
#include <string>

#include "engine/scene/assets.h"

namespace Ostwick {

/// The game's name and version as the store shows them; authoring actions only.
struct CustomPlayerSettings {
  static void Describe(Engine::Type<CustomPlayerSettings>& type) {
    type.Field("gameName", &CustomPlayerSettings::gameName)
        .Field("bundleIdentifier", &CustomPlayerSettings::bundleIdentifier)
        .Field("buildVersion", &CustomPlayerSettings::buildVersion)
        .Action("ResetSettings", &CustomPlayerSettings::ResetSettings)
        .Action("FetchSettings", &CustomPlayerSettings::FetchSettings)
        .Action("Save", &CustomPlayerSettings::Save);
  }

  std::string gameName = "Game Name";
  std::string bundleIdentifier = "com.company.game";
  std::string buildVersion = "1.0.0";

  // The running game has no player settings to reset, fetch or save.
  void ResetSettings() {}
  void FetchSettings() {}
  void Save() {}
};

/// Which levels exist and which are replayed once the last one is done.
struct LevelSettings {
  static void Describe(Engine::Type<LevelSettings>& type);

  /// The first level of the replay range.
  int repeatFrom = 1;
  /// The number of the last authored level.
  int totalLevels = 0;

  /// Sets totalLevels to the largest scene name of the build list that is a whole number (-1 when there is none),
  /// and returns true.
  bool Validate();
  /// Validates, and returns false.
  bool ShowNotSyncMessage();

 private:
  // The same two, called by name while authoring.
  void ValidateAction() { Validate(); }
  void ShowNotSyncMessageAction() { ShowNotSyncMessage(); }
};

class GeneralSettings final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<GeneralSettings>& type) {
    type.Field("playerSettings", &GeneralSettings::playerSettings)
        .Field("levelSettings", &GeneralSettings::levelSettings);
  }

  CustomPlayerSettings playerSettings;
  LevelSettings levelSettings;
};

}  // namespace Ostwick
