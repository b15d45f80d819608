/*
 * Listens for the level-complete signal only while the component is enabled.
 */
#include "shell/feedback/confetti_manager.h"

#include "shell/signals/shell_signals.h"

namespace Project::Scripts::Managers {

void ConfettiManager::Describe(Engine::Type<ConfettiManager>& type) {
  type.Field("confetti", &ConfettiManager::confetti).Inject(&ConfettiManager::_signalBus);
}

void ConfettiManager::OnEnable() {
  _signalBus->Subscribe<Ostwick::GameSignals::LevelCompleteSignal>(this, &ConfettiManager::OnLevelComplete);
}

void ConfettiManager::OnDisable() {
  // Has to name the same signal, object and method as OnEnable, so that enabling again does not
  // leave two subscriptions and play twice.
  _signalBus->Unsubscribe<Ostwick::GameSignals::LevelCompleteSignal>(this, &ConfettiManager::OnLevelComplete);
}

void ConfettiManager::OnLevelComplete() { confetti->Play(); }

}  // namespace Project::Scripts::Managers
