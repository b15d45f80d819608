#pragma once
/// RunnerInstaller: binds swerve input and the sideways mover for a context, and declares the run signals.
#include "modules/injection/installer.h"

namespace Ostwick::Runner {

class RunnerInstaller final : public Injection::AssetInstaller {
 public:
  /// Needs a signal bus installed in the context or a parent.
  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Ostwick::Runner
