#pragma once
/// DroneVisuals: lets a drone's body drop out of the air when the drone dies.
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"

namespace Skarvel::Enemy {

class DroneVisuals final : public Engine::Component {
 public:
  static void Describe(Engine::Type<DroneVisuals>& type);

  /// Content that leaves them empty gets the ones on this object or its parents.
  Engine::Ref<Engine::Rigidbody> rigid;
  Engine::Ref<Damageable::Damageable> damageable;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDeath();
};

}  // namespace Skarvel::Enemy
