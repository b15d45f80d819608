#pragma once
/// PlayerFeedbacks: what the player sees and hears on passing a gate; the gates play it.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "modules/feedback/feedback_player.h"
#include "shell/sounds/sound_manager.h"

namespace Skarvel::Player {

class PlayerFeedbacks final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerFeedbacks>& type);

  Engine::Ref<Feedback::FeedbackPlayer> triggerFb;
  Engine::Ref<Engine::AudioClip> triggerSound;

  void PlayTriggerFeedbacks();

 private:
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
};

}  // namespace Skarvel::Player
