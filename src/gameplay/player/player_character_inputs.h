#pragma once
/// PlayerCharacterInputs: what the player's driver hands the falling mover each frame.
#include "engine/core/math.h"

namespace Skarvel::Player {

struct PlayerCharacterInputs {
  float MoveAxisForward = 0;
  float MoveAxisRight = 0;
  /// All four components 0 by default: applied as it stands, such a rotation leaves a vector unchanged.
  Engine::Quaternion CameraRotation{0, 0, 0, 0};
  /// The primary pointer went down in this frame.
  bool Tap = false;
};

}  // namespace Skarvel::Player
