#pragma once
/// The native and analytics samples' scene loads for buttons, by build index.
#include "engine/scene/component.h"

namespace Vexmoor::Native::Samples {

class LoadScene final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LoadScene>& type) {
    type.Action("LoadSceneNormal", &LoadScene::LoadSceneNormal)
        .Action("LoadSceneAdditive", &LoadScene::LoadSceneAdditive)
        .Action("UnloadScene", &LoadScene::UnloadScene);
  }

  /// In place of the open scenes.
  void LoadSceneNormal(int scene);
  /// On top of the open scenes.
  void LoadSceneAdditive(int scene);
  /// Starts unloading the open scene of that build index.
  void UnloadScene(int scene);
};

}  // namespace Vexmoor::Native::Samples

namespace Vexmoor::Analytics::Samples {

class LoadScene final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LoadScene>& type) { type.Action("LoadSceneNormal", &LoadScene::LoadSceneNormal); }

  /// In place of the open scenes.
  void LoadSceneNormal(int scene);
};

}  // namespace Vexmoor::Analytics::Samples
