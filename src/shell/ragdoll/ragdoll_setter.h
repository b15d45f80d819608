#pragma once
/// RagdollSetter: an authoring tool for a ragdoll's hierarchy: sets drag, kinematic, trigger and joint options on
/// every bone at once, scales their masses and removes the ragdoll's parts. Its operations are called by name.
#include "engine/scene/component.h"

namespace Ostwick {

class RagdollSetter final : public Engine::Component {
 public:
  static void Describe(Engine::Type<RagdollSetter>& type);

  bool isTrigger = false;
  bool isKinematic = false;
  bool enableProjection = false;
  bool enablePreprocessing = false;
  float drag = 0.3f;         ///< Per second.
  float angularDrag = 0.3f;  ///< Per second.

  // Each acts on the own object and every object below it, inactive ones too; the lines logged are at info level.
  /// The bodies, then the colliders, then the joints.
  void UpdateAll();
  /// Gives every body drag, angularDrag and isKinematic; logs "Rigidbody Updated!" when log is set.
  void UpdateRigidBodies(bool log);
  /// Gives every collider isTrigger; logs "Colliders Updated!" when log is set.
  void UpdateColliders(bool log);
  /// Gives every character joint enableProjection and enablePreprocessing; logs "Joints Updated!".
  void UpdateJoints();
  /// Multiplies every body's mass by factor, and logs it.
  void ChangeMasses(float factor);
  /// Removes every character joint, then every collider, then every body, at the end of the frame.
  void DeleteAll();
};

}  // namespace Ostwick
