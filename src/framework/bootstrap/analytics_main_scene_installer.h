#pragma once
/// AnalyticsMainSceneInstaller: the boot scene's installer of its analytics initializer, the first found in the
/// scene, inactive objects included.
#include "modules/injection/installer.h"

namespace Vexmoor::Analytics::Bootstrap {

class AnalyticsMainSceneInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Vexmoor::Analytics::Bootstrap
