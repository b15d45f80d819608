#pragma once
/// LoadScene: scene loads for interface events, by build index.
#include "engine/scene/component.h"

namespace Vexmoor::Lite {

class LoadScene final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LoadScene>& type) {
    type.Action("LoadSceneAdditive", &LoadScene::LoadSceneAdditive)
        .Action("LoadSceneNormal", &LoadScene::LoadSceneNormal)
        .Action("UnloadScene", &LoadScene::UnloadScene);
  }

  /// On top of the open scenes.
  void LoadSceneAdditive(int scene);
  /// In place of the open scenes.
  void LoadSceneNormal(int scene);
  /// Starts unloading the open scene of that build index.
  void UnloadScene(int scene);
};

}  // namespace Vexmoor::Lite
