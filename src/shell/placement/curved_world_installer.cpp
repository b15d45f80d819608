/*
 * Binds the controller type to the instance found in the hierarchy, which injected fields such as
 * TransformStaticPositionCurve's then receive.
 */
#include "shell/placement/curved_world_installer.h"

#include "modules/curved_world/curved_world_controller.h"
#include "modules/injection/container.h"

namespace Project::Scripts::Project::Generic {

void CurvedWorldInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<CurvedWorld::CurvedWorldController>().FromHierarchy();
}

}  // namespace Project::Scripts::Project::Generic
