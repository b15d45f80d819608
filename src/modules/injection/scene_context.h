#pragma once
/// SceneContext: placed once in a scene, it lists the installers that build the scene's container, which sits
/// below the project's. Its asset installers run first, then its component installers, each list in order.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "modules/injection/installer.h"

namespace Injection {

class SceneContext final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SceneContext>& type) {
    type.Field("installers", &SceneContext::installers)
        .Field("componentInstallers", &SceneContext::componentInstallers);
  }

  std::vector<Engine::Ref<AssetInstaller>> installers;
  std::vector<Engine::Ref<ComponentInstaller>> componentInstallers;
};

}  // namespace Injection
