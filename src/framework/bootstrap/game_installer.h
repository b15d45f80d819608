#pragma once
/// GameInstaller: the project-wide installer of the framework: the save store "SaveData", not yet loaded, and the
/// application's message broker.
#include "modules/injection/installer.h"

namespace Vexmoor::Lite::Bootstrap {

class GameInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Vexmoor::Lite::Bootstrap
