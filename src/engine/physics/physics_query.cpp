/*
 * Finds the object that a hit or a collision belongs to; without a body the collider decides, so
 * it must then be set.
 */
#include "engine/physics/physics_query.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine {

SceneObject& RaycastHit::GetSceneObject() const {
  return rigidbody ? rigidbody->GetSceneObject() : collider->GetSceneObject();
}

SceneObject& Collision::GetSceneObject() const {
  return rigidbody ? rigidbody->GetSceneObject() : collider->GetSceneObject();
}

}  // namespace Engine
