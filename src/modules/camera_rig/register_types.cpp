/*
 * Binds the two camera component classes to the names under which the type registry knows them.
 */
#include "modules/camera_rig/register_types.h"

#include "modules/camera_rig/camera_brain.h"
#include "modules/camera_rig/virtual_camera.h"

namespace CameraRig {

void RegisterCameraRigTypes(Engine::TypeRegistry& types) {
  types.Register<VirtualCamera>("VirtualCamera");
  types.Register<CameraBrain>("CameraBrain");
}

}  // namespace CameraRig
