#pragma once
/// GameInitializer: loads the save store each time the boot scene's loader starts a load.
#include "engine/scene/component.h"
#include "framework/bootstrap/scene_loader_interface.h"
#include "framework/save/save_system.h"

namespace Vexmoor::Lite::Bootstrap {

class GameInitializer final : public Engine::Component {
 public:
  static void Describe(Engine::Type<GameInitializer>& type) {
    type.Inject(&GameInitializer::_saveSystem).Inject(&GameInitializer::_sceneLoader);
  }

 private:
  void OnStart() override;

  Engine::Ref<Utils::ISaveSystem> _saveSystem;
  Engine::Ref<ISceneLoader> _sceneLoader;
};

}  // namespace Vexmoor::Lite::Bootstrap
