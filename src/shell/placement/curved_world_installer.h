#pragma once
/// CurvedWorldInstaller: binds the scene's curved-world controller, for the objects placed on the curved world.
#include "modules/injection/installer.h"

namespace Project::Scripts::Project::Generic {

class CurvedWorldInstaller final : public Injection::ComponentInstaller {
 public:
  static void Describe(Engine::Type<CurvedWorldInstaller>&) {}

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Project::Scripts::Project::Generic
