#pragma once
/// PlayerEndFeedbacks: what the player sees and hears at the two ends of a run: the faller's death, and the level's
/// completion at the win line. Both sound at the faller, through the scene's sound manager.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "gameplay/damageable/damageable.h"
#include "modules/feedback/feedback_player.h"
#include "modules/injection/signal_bus.h"
#include "shell/sounds/sound_manager.h"

namespace Skarvel::Player {

class PlayerEndFeedbacks final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerEndFeedbacks>& type);

  /// The faller's health.
  Engine::Ref<Damageable::Damageable> damageable;
  /// Optional.
  Engine::Ref<Feedback::FeedbackPlayer> dieFb;
  Engine::Ref<Engine::AudioClip> dieClip;
  /// Optional.
  Engine::Ref<Feedback::FeedbackPlayer> winFb;
  Engine::Ref<Engine::AudioClip> winClip;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDie();
  void OnLevelComplete();

  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
  Engine::Ref<Injection::SignalBus> _signal;
};

}  // namespace Skarvel::Player
