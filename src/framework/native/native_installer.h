#pragma once
/// NativeInstaller: a scene's installer of the native services its sample screens use: the screen manager, and one
/// enabled haptic manager with its own back end and cooldown.
#include "modules/injection/installer.h"

namespace Vexmoor::Native {

class NativeInstaller final : public Injection::ComponentInstaller {
 public:
  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Vexmoor::Native
