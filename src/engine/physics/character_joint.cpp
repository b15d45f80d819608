/*
 * Ties a character joint to the physics world for as long as it is enabled, joining on enable and
 * leaving on disable, and lists its settings by name for the type description.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
  // Pointers to members, not values, are registered: no joint exists here, and one description
  // serves them all.
  type.Field("connectedBody", &CharacterJoint::connectedBody)
      .Field("anchor", &CharacterJoint::anchor)
      .Field("axis", &CharacterJoint::axis)
      .Field("swingAxis", &CharacterJoint::swingAxis)
      .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
      .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
      .Field("swing1Limit", &CharacterJoint::swing1Limit)
      .Field("swing2Limit", &CharacterJoint::swing2Limit)
      .Field("enableCollision", &CharacterJoint::enableCollision)
      .Field("enableProjection", &CharacterJoint::enableProjection)
      .Field("enablePreprocessing", &CharacterJoint::enablePreprocessing);
}

void CharacterJoint::OnEnable() { App().Service<PhysicsWorld>().Join(*this); }

void CharacterJoint::OnDisable() {
  // The lookup may yield null, and then there is no world to leave; joining above makes no such
  // check.
  if (auto* world = App().FindService<PhysicsWorld>()) world->Leave(*this);
}

}  // namespace Engine
