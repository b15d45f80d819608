#pragma once
/// The motor's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Motor {

/// Registers CharacterMotor, and the physics types it adds to its object under their content names, so that
/// whichever is registered first, content still finds "CapsuleCollider" and "Rigidbody".
void RegisterMotorTypes(Engine::TypeRegistry& types);

}  // namespace Motor
