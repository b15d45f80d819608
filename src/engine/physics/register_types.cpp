/*
 * Enters six physics types into the caller's TypeRegistry, each under a string equal to its class
 * name; a component type joins this set by gaining its own Register line here.
 */
#include "engine/physics/register_types.h"

#include "engine/physics/character_joint.h"
#include "engine/physics/physics_layer_rules.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Register<BoxCollider>("BoxCollider");
  types.Register<SphereCollider>("SphereCollider");
  types.Register<CapsuleCollider>("CapsuleCollider");
  types.Register<Rigidbody>("Rigidbody");
  types.Register<CharacterJoint>("CharacterJoint");
  types.Register<PhysicsLayerRules>("PhysicsLayerRules");
}

}  // namespace Engine
