#pragma once
/// LevelInstaller: the installer of every level scene. It binds what the level's components need beyond the
/// project's services: the game-side analytics, the game config, the level's own services found in the scene, the
/// parts found beside the object being injected, and the gameplay signals.
#include "engine/scene/assets.h"
#include "modules/injection/installer.h"
#include "shell/settings/game_config.h"

namespace Ostwick {

class LevelInstaller final : public Injection::ComponentInstaller {
 public:
  static void Describe(Engine::Type<LevelInstaller>& type) { type.Field("gameConfig", &LevelInstaller::gameConfig); }

  Engine::Ref<GameConfig> gameConfig;

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Ostwick
