#include "shell/register_types.h"

#include "shell/display/ui_utils.h"
#include "shell/game/fb_analytics.h"
#include "shell/game/game_manager.h"
#include "shell/game/vexmoor_extra_init.h"
#include "shell/installers/game_installer.h"
#include "shell/installers/ui_installer.h"
#include "shell/level/level_manager.h"
#include "shell/level/level_saver.h"
#include "shell/loading/custom_scene_loader.h"
#include "shell/loading/level_loader.h"
#include "shell/loading/vexmoor_main_scene.h"
#include "shell/settings/game_config.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"

namespace Ostwick {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<ArcadeIdle::Global::LevelManager>("LevelManager");
  types.Register<ArcadeIdle::Global::LevelSaver>("LevelSaver");
  types.Register<GameManager>("GameManager");
  types.Register<GameSettings>("GameSettings");
  types.Register<GeneralSettings>("GeneralSettings");
  types.Register<GameConfig>("GameConfig");
  types.Register<VexmoorExtraInit>("VexmoorExtraInit");
  types.Register<FBAnalytics>("FBAnalytics");
  types.Register<CustomSceneLoader>("CustomSceneLoader");
  types.Register<LevelLoader>("LevelLoader");
  types.Register<VexmoorMainScene>("VexmoorMainScene");
  types.Register<ArcadeIdle::General::GameInstaller>("GameInstaller");
  types.Register<UIInstaller>("UIInstaller");
  types.Register<UIUtils>("UIUtils");
}

}  // namespace Ostwick
