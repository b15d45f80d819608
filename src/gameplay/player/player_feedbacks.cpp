/*
 * Plays an optional effect and then spawns a sound with random pitch at this object's position,
 * each time a caller asks for it.
 */
#include "gameplay/player/player_feedbacks.h"

namespace Skarvel::Player {

void PlayerFeedbacks::Describe(Engine::Type<PlayerFeedbacks>& type) {
  type.Field("triggerFb", &PlayerFeedbacks::triggerFb)
      .Field("triggerSound", &PlayerFeedbacks::triggerSound)
      .Inject(&PlayerFeedbacks::_soundManager);
}

void PlayerFeedbacks::PlayTriggerFeedbacks() {
  if (triggerFb) triggerFb->Play();
  _soundManager->SpawnRandomPitch(triggerSound, GetTransform().Position());
}

}  // namespace Skarvel::Player
