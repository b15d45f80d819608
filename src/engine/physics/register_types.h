#pragma once
/// The physics content types, registered once per Application.
#include "engine/scene/type.h"

namespace Engine {

/// Registers BoxCollider, SphereCollider, CapsuleCollider, Rigidbody and CharacterJoint under those names.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Engine
