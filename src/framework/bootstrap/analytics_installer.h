#pragma once
/// AnalyticsInstaller: the project-wide installer of analytics: the settings, the four service wrappers and the
/// analytics manager, each one for the whole run.
#include "modules/injection/installer.h"

namespace Vexmoor::Analytics::Bootstrap {

class AnalyticsInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Vexmoor::Analytics::Bootstrap
