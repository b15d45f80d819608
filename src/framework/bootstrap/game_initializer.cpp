#include "framework/bootstrap/game_initializer.h"

namespace Vexmoor::Lite::Bootstrap {

void GameInitializer::OnStart() {
  // The store's validity is not acted on: a changed file is used all the same and rewritten by the next save.
  _sceneLoader->OnSceneLoadStarted().Subscribe(*this, [this] { _saveSystem->InitSaveData(); });
}

}  // namespace Vexmoor::Lite::Bootstrap
