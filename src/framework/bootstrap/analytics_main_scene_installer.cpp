/*
 * Binds AnalyticsInitializer to a component that already sits in the scene's hierarchy instead of
 * making one, so the scene has to contain it.
 */
#include "framework/bootstrap/analytics_main_scene_installer.h"

#include "framework/bootstrap/analytics_initializer.h"
#include "modules/injection/container.h"

namespace Vexmoor::Analytics::Bootstrap {

void AnalyticsMainSceneInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<AnalyticsInitializer>().FromHierarchy();
}

}  // namespace Vexmoor::Analytics::Bootstrap
