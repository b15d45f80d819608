/*
 * Turns clicks into a signal on the injected bus, so the button needs no reference to its
 * listeners. The button is settled while loading, before OnEnable subscribes to it.
 */
#include "arcade_idle/services/player_interaction_button.h"

#include "arcade_idle/signals/player_signals.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Helpers {

void PlayerInteractionButton::OnLoaded() {
  if (!button) button = GetSceneObject().GetComponentInChildren<Engine::Button>(true);
}

void PlayerInteractionButton::OnEnable() {
  if (button) WhileEnabled(button->onClick, &PlayerInteractionButton::FirePlayerInteraction);
}

void PlayerInteractionButton::FirePlayerInteraction() {
  _signalBus->Fire(Signals::PlayerSignals::PlayerUIInteractionSignal{});
}

}  // namespace ArcadeIdle::Helpers
