#include "shell/loading/vexmoor_main_scene.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"

namespace Ostwick {

void VexmoorMainScene::Log(std::string_view info) const {
  if (showLogs) Engine::Log::Info("{}", info);
}

void VexmoorMainScene::OnStart() {
  App().KeepAcrossLoads(GetSceneObject());
  _activeScene = Engine::Ref<Engine::Scene>(App().Scenes().ActiveScene());
  _listening = true;
}

void VexmoorMainScene::OnFrame() {
  // The engine reports no change of the active scene, so it is looked at every frame until the first one.
  if (!_listening || App().Scenes().ActiveScene() == _activeScene.Get()) return;
  _listening = false;
  App().Destroy(*this);
}

}  // namespace Ostwick
