/*
 * Drives the fall through the body's velocity and the side move through the transform. The
 * velocity is replaced whole each frame, so speed the body gained otherwise does not last.
 */
#include "gameplay/player/character_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Skarvel::Player {

void CharacterController::Describe(Engine::Type<CharacterController>& type) {
  type.Field("gravity", &CharacterController::gravity)
      .Field("maxFallVelocity", &CharacterController::maxFallVelocity)
      .Field("rigid", &CharacterController::rigid)
      .Field("moveStrength", &CharacterController::moveStrength)
      .Field("deltaMoveMax", &CharacterController::deltaMoveMax)
      .Inject(&CharacterController::_swerveInput);
}

void CharacterController::OnLoaded() {
  if (!rigid) rigid = GetSceneObject().GetComponent<Engine::Rigidbody>();
  if (!rigid) Engine::Log::Error("{}: a CharacterController needs a Rigidbody on its object", DebugName());
}

void CharacterController::OnFrame() {
  // Kept positive and negated below. The defaults give 20, 40, then 50, and nothing here lowers it
  // again.
  _fallVelocity = std::min(maxFallVelocity, _fallVelocity + gravity);
  rigid->SetVelocity({0, -_fallVelocity, 0});
  // Clamped before the frame time: a factor of 30 becomes 20, or 0.4 units in a 0.02 second frame.
  _sideMove = std::clamp(_swerveInput->MoveFactor().x * moveStrength, -deltaMoveMax, deltaMoveMax) * DeltaTime();
  GetTransform().Translate({_sideMove, 0, 0});
}

}  // namespace Skarvel::Player
