/*
 * Binds ISceneLoader to a component already in the scene, so users depend on the interface alone.
 */
#include "framework/bootstrap/main_scene_installer.h"

#include "framework/bootstrap/scene_loader_interface.h"
#include "modules/injection/container.h"

namespace Vexmoor::Lite::Bootstrap {

void MainSceneInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<ISceneLoader>().FromHierarchy();
}

}  // namespace Vexmoor::Lite::Bootstrap
