/*
 * Maps the stick onto the ground plane and fires the result on every call, zero included, which is
 * how the mover, keeping its last direction, learns to stop.
 */
#include "arcade_idle/player/player_input.h"

#include "arcade_idle/signals/player_signals.h"
#include "foundation/utils/vector_extensions.h"

namespace ArcadeIdle::Player {

void PlayerInput::Describe(Engine::Type<PlayerInput>& type) {
  type.Field("normalizeInput", &PlayerInput::normalizeInput).Inject(&PlayerInput::_signalBus);
}

// Without normalizeInput a stick at (0, 0.5) asks for half the walking speed; with it, for the
// full speed.
void PlayerInput::ProcessInput(const Engine::Vector2& input) {
  Engine::Vector3 direction = Vexmoor::Utils::VectorExtensions::XYtoXZ(input);
  // Normalized gives zero for a length of at most 1e-5.
  if (normalizeInput) direction = Engine::Math::Normalized(direction);
  _signalBus->Fire(Signals::PlayerSignals::PlayerInputSignal{direction});
}

}  // namespace ArcadeIdle::Player
