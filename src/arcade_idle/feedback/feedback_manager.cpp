/*
 * Listens to two sources while enabled: the game-event service, whose messages can give a
 * vibration, and the signal bus, whose resource hits play a feedback sequence. OnEnable and
 * OnDisable mirror each other, so a handler added to one needs its counterpart in the other.
 */
#include "arcade_idle/feedback/feedback_manager.h"

#include "engine/scene/application.h"

namespace Ostwick {

using ArcadeIdle::Signals::ResourceSignals;

void FeedbackManager::Describe(Engine::Type<FeedbackManager>& type) {
  type.Field("resourceHitFb", &FeedbackManager::resourceHitFb)
      .Field("winFb", &FeedbackManager::winFb)
      .Field("loseFb", &FeedbackManager::loseFb)
      .Inject(&FeedbackManager::_signalBus)
      .Inject(&FeedbackManager::_hapticsManager);
}

void FeedbackManager::OnEnable() {
  App().Service<Views::GameEvents>().onMessage.Add(this, &FeedbackManager::OnMessage);
  // The bus is used without a test, so it must have been injected before the component is enabled.
  _signalBus->Subscribe<ResourceSignals::ResourceHitSignal>(this, &FeedbackManager::OnResourceHit);
}

void FeedbackManager::OnDisable() {
  // Removal names the same object and method as the Add in OnEnable; the two must be changed
  // together, or the handler stays attached while the component is disabled.
  App().Service<Views::GameEvents>().onMessage.Remove(this, &FeedbackManager::OnMessage);
  _signalBus->Unsubscribe<ResourceSignals::ResourceHitSignal>(this, &FeedbackManager::OnResourceHit);
}

void FeedbackManager::OnMessage(const Views::GameEventMessage& message) {
  // Messages sent from code have no source and give no vibration.
  if (message.source) _hapticsManager->PlayHapticSelection();
}

// Takes nothing from the signal, so the same sequence plays whichever resource was hit; with no
// sequence set, the hit is ignored.
void FeedbackManager::OnResourceHit() {
  if (resourceHitFb) resourceHitFb->Play();
}

void FeedbackManager::OnLevelComplete() { winFb->Play(); }

void FeedbackManager::OnLevelFail() { loseFb->Play(); }

ColorGradient FeedbackManager::GetGradient(const Engine::Color& color1, float alpha1, const Engine::Color& color2,
                                           float alpha2) const {
  return ColorGradient{{{color1, 0}, {color2, 1}}, {{alpha1, 0}, {alpha2, 1}}};
}

}  // namespace Ostwick
