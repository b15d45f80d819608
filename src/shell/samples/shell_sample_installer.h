#pragma once
/// ShellSampleInstaller: the sample scene's installer: binds every star of the scene, in the scene's order, for the
/// row of stars to fill.
#include "modules/injection/installer.h"

namespace Ostwick::Samples {

class ShellSampleInstaller final : public Injection::ComponentInstaller {
 public:
  static void Describe(Engine::Type<ShellSampleInstaller>& /*type*/) {}

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Ostwick::Samples
