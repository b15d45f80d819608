#pragma once
/// ArcadeIdle::General::GameInstaller: the shell's project-wide installer. It installs the signal bus, binds the
/// settings assets and the shell's services for the whole run, and declares the shell's signals.
#include "engine/core/ref.h"
#include "modules/injection/installer.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"

namespace ArcadeIdle::General {

class GameInstaller final : public Injection::AssetInstaller {
 public:
  static void Describe(Engine::Type<GameInstaller>& type) {
    type.Field("gameSettings", &GameInstaller::gameSettings).Field("generalSettings", &GameInstaller::generalSettings);
  }

  Engine::Ref<Ostwick::GameSettings> gameSettings;
  Engine::Ref<Ostwick::GeneralSettings> generalSettings;

  /// The game manager and the level loader are found in the project's hierarchy when first needed.
  void InstallBindings(Injection::Container& container) override;
};

}  // namespace ArcadeIdle::General
