/*
 * Registers the player and the concrete steps under the names given here. FeedbackStep and
 * PunchStep are left out, as they are abstract: Begin is pure in the first and not overridden in
 * the second.
 */
#include "modules/feedback/register_types.h"

#include "modules/feedback/camera_shake_step.h"
#include "modules/feedback/feedback_player.h"
#include "modules/feedback/flash_step.h"
#include "modules/feedback/particles_step.h"
#include "modules/feedback/punch_steps.h"
#include "modules/feedback/sound_step.h"

namespace Feedback {

void RegisterFeedbackTypes(Engine::TypeRegistry& types) {
  types.Register<FeedbackPlayer>("FeedbackPlayer");
  types.Register<ScalePunchStep>("ScalePunchStep");
  types.Register<PositionPunchStep>("PositionPunchStep");
  types.Register<CameraShakeStep>("CameraShakeStep");
  types.Register<FlashStep>("FlashStep");
  types.Register<ParticlesStep>("ParticlesStep");
  types.Register<SoundStep>("SoundStep");
}

}  // namespace Feedback
