#pragma once
/// MainSceneInstaller: the boot scene's installer of its loader, the first found in the scene, inactive objects
/// included.
#include "modules/injection/installer.h"

namespace Vexmoor::Lite::Bootstrap {

class MainSceneInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Vexmoor::Lite::Bootstrap
