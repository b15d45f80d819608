#pragma once
/// The camera rig's content types, registered once per Application.
#include "engine/scene/type.h"

namespace CameraRig {

/// Registers VirtualCamera and CameraBrain.
void RegisterCameraRigTypes(Engine::TypeRegistry& types);

}  // namespace CameraRig
