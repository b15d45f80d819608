#pragma once
/// SampleSceneInstaller: the framework samples' scene installer: the engine log as the samples' logger, the
/// factory of component monsters (each on a new object under "Enemies") and the factory of heroes.
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "modules/injection/installer.h"

namespace Vexmoor::Lite::Samples {

class SampleSceneInstaller final : public Injection::ComponentInstaller {
 public:
  static void Describe(Engine::Type<SampleSceneInstaller>& type) {
    type.Field("monsterTemplate", &SampleSceneInstaller::monsterTemplate)
        .Field("monsterInstance", &SampleSceneInstaller::monsterInstance);
  }

  /// A monster to show in the scene; the bindings do not use them.
  Engine::Ref<Engine::Template> monsterTemplate;
  Engine::Ref<Engine::SceneObject> monsterInstance;

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Vexmoor::Lite::Samples
