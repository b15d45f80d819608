#pragma once
/// PlayerRagdoll: on a character's root, switches its bones from being carried by the animation to free physics in
/// one call, when the character dies.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace Ostwick {

class PlayerRagdoll final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerRagdoll>& type);

  Engine::Ref<Engine::Animator> animator;
  /// The ragdoll's colliders: triggers while the character lives.
  std::vector<Engine::Ref<Engine::Collider>> colliders;
  /// The ragdoll's bodies: kinematic while the character lives.
  std::vector<Engine::Ref<Engine::Rigidbody>> rigidbodies;

  /// Makes the bones solid and dynamic, disables the colliders and freezes the bodies of the own object and its
  /// ancestors as the scene started with them, and disables the animator.
  void SetDead();
  /// Fills animator from the own object, and the colliders and bodies from the own object and every active object
  /// below it, replacing what was there.
  void GetReferences();

 private:
  /// Fills what content left empty as GetReferences would.
  void OnLoaded() override;
  void OnStart() override;

  std::vector<Engine::Ref<Engine::Collider>> _parentColliders;
  std::vector<Engine::Ref<Engine::Rigidbody>> _parentRbs;
};

}  // namespace Ostwick
