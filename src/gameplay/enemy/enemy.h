#pragma once
/// Enemy: marks a drone for the player's stomp sensor, says whether its head throws the player up again, and tells
/// the drone's visuals when the player is about to drop onto it.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Skarvel::Enemy {

class Enemy final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Enemy>& type);

  /// A stomp on this drone makes the player jump again.
  bool bouncyHead = false;

  /// Raised in every frame the stomp sensor's ray rests on this drone.
  Engine::Event<> OnAfraidOfDrop;

  bool HasBouncyHead() const { return bouncyHead; }
  void PlayerDroppingOnEnemy() { OnAfraidOfDrop.Raise(); }
};

}  // namespace Skarvel::Enemy
