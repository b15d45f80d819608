#pragma once
/// PlayerSignals: the payloads of the walking player's signals on the signal bus, a new one for every fire.
#include "engine/core/math.h"

namespace ArcadeIdle::Signals {

struct PlayerSignals {
  /// The move that the player's input asks for.
  struct PlayerInputSignal {
    /// On the ground plane (y is 0).
    Engine::Vector3 MoveDirection{0, 0, 0};
  };
  /// The player pressed the interaction button.
  struct PlayerUIInteractionSignal {};
};

}  // namespace ArcadeIdle::Signals
