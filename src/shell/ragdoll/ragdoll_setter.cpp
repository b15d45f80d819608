/*
 * Applies the component's option fields to the ragdoll parts beneath it, one kind of part per
 * method. Each method gathers its parts through Below and writes to them directly, so changing a
 * field has no effect on the bones until the matching method is called. Nothing is remembered
 * between calls.
 */
#include "shell/ragdoll/ragdoll_setter.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Ostwick {

namespace {

// Gathers the parts afresh on every call, so bones added since the last one are included. The
// argument true is what brings in inactive objects.
template <typename T>
std::vector<T*> Below(const Engine::Component& component) {
  return component.GetSceneObject().GetComponentsInChildren<T>(true);
}

}  // namespace

void RagdollSetter::Describe(Engine::Type<RagdollSetter>& type) {
  type.Field("isTrigger", &RagdollSetter::isTrigger)
      .Field("isKinematic", &RagdollSetter::isKinematic)
      .Field("enableProjection", &RagdollSetter::enableProjection)
      .Field("enablePreprocessing", &RagdollSetter::enablePreprocessing)
      .Field("drag", &RagdollSetter::drag)
      .Field("angularDrag", &RagdollSetter::angularDrag)
      .Action("UpdateAll", &RagdollSetter::UpdateAll)
      .Action("UpdateRigidBodies", &RagdollSetter::UpdateRigidBodies)
      .Action("UpdateColliders", &RagdollSetter::UpdateColliders)
      .Action("UpdateJoints", &RagdollSetter::UpdateJoints)
      .Action("ChangeMasses", &RagdollSetter::ChangeMasses)
      .Action("DeleteAll", &RagdollSetter::DeleteAll);
}

void RagdollSetter::UpdateAll() {
  // Passing true gives the bodies and colliders a log line each; UpdateJoints logs without being
  // asked.
  UpdateRigidBodies(true);
  UpdateColliders(true);
  UpdateJoints();
}

void RagdollSetter::UpdateRigidBodies(bool log) {
  for (Engine::Rigidbody* body : Below<Engine::Rigidbody>(*this)) {
    body->drag = drag;
    body->angularDrag = angularDrag;
    // PlayerRagdoll::SetDead later clears this flag on the bodies it lists, whatever was set here.
    body->isKinematic = isKinematic;
  }
  if (log) Engine::Log::Info("Rigidbody Updated!");
}

void RagdollSetter::UpdateColliders(bool log) {
  for (Engine::Collider* collider : Below<Engine::Collider>(*this)) collider->isTrigger = isTrigger;
  if (log) Engine::Log::Info("Colliders Updated!");
}

void RagdollSetter::UpdateJoints() {
  for (Engine::CharacterJoint* joint : Below<Engine::CharacterJoint>(*this)) {
    joint->enableProjection = enableProjection;
    joint->enablePreprocessing = enablePreprocessing;
  }
  Engine::Log::Info("Joints Updated!");
}

void RagdollSetter::ChangeMasses(float factor) {
  // Works on the current mass, so calls compound: a mass of 3 becomes 6 after a factor of 2, and
  // 12 after a second such call.
  for (Engine::Rigidbody* body : Below<Engine::Rigidbody>(*this)) body->mass *= factor;
  Engine::Log::Info("Rigidbody Mass Updated By factor {}", Engine::FormatFloat(factor));
}

void RagdollSetter::DeleteAll() {
  Engine::Application& app = App();
  // Joints tie bodies together, so they are destroyed before the bodies they connect.
  for (Engine::CharacterJoint* joint : Below<Engine::CharacterJoint>(*this)) app.Destroy(*joint);
  for (Engine::Collider* collider : Below<Engine::Collider>(*this)) app.Destroy(*collider);
  for (Engine::Rigidbody* body : Below<Engine::Rigidbody>(*this)) app.Destroy(*body);
}

}  // namespace Ostwick
