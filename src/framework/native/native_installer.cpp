/*
 * Lets the container make the screen manager, but makes the haptic manager here, already enabled,
 * and hands it over for the container to own.
 */
#include "framework/native/native_installer.h"

#include "framework/native/haptic_manager.h"
#include "framework/native/screen_manager.h"
#include "modules/injection/container.h"

namespace Vexmoor::Native {

void NativeInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<ScreenManager>().AsSingle();
  auto& hapticManager = container.Adopt(std::make_unique<HapticManager>(true));
  container.Bind<HapticManager>().ToInstance(hapticManager);
}

}  // namespace Vexmoor::Native
