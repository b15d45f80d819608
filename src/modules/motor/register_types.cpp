/*
 * Puts the physics types and then CharacterMotor into one registry, under their content names.
 */
#include "modules/motor/register_types.h"

#include "engine/physics/register_types.h"
#include "modules/motor/character_motor.h"

namespace Motor {

void RegisterMotorTypes(Engine::TypeRegistry& types) {
  Engine::RegisterPhysicsTypes(types);
  types.Register<CharacterMotor>("CharacterMotor");
}

}  // namespace Motor
