#pragma once
/// FeedbackManager: the level's reactions that belong to no one object: a light selection vibration for every
/// game-event message with a source (a pressed button), and a feedback sequence for every hit on a growable resource.
// It is built with the arcade-idle layer, whose resource hits it hears and which the shell may not include.
#include "arcade_idle/feedback/color_gradient.h"
#include "arcade_idle/signals/resource_signals.h"
#include "engine/scene/component.h"
#include "modules/feedback/feedback_player.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/game_events.h"
#include "shell/haptics/haptics_manager.h"

namespace Ostwick {

class FeedbackManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<FeedbackManager>& type);

  /// Played at each resource hit; optional.
  Engine::Ref<Feedback::FeedbackPlayer> resourceHitFb;
  /// For a won and a lost level; nothing plays them yet.
  Engine::Ref<Feedback::FeedbackPlayer> winFb;
  Engine::Ref<Feedback::FeedbackPlayer> loseFb;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMessage(const Views::GameEventMessage& message);
  void OnResourceHit();
  void OnLevelComplete();
  void OnLevelFail();
  /// Two colour keys at 0 and 1, and two alpha keys at 0 and 1.
  ColorGradient GetGradient(const Engine::Color& color1, float alpha1, const Engine::Color& color2, float alpha2) const;

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<HapticsManager> _hapticsManager;
};

}  // namespace Ostwick
