/*
 * Once satisfied, completes the level first and then fires CrossedWinSignal, so listeners to the
 * signal run after LevelComplete has returned.
 */
#include "gameplay/trigger/win_trigger.h"

#include "shell/signals/shell_signals.h"

namespace Skarvel::Trigger {

void WinTrigger::Describe(Engine::Type<WinTrigger>& type) {
  type.Base<ModifyTriggerBase>().Inject(&WinTrigger::_signal).Inject(&WinTrigger::_levelManager);
}

void WinTrigger::OnSatisfied() {
  _levelManager->LevelComplete();
  _signal->Fire<Ostwick::CrossedWinSignal>();
}

}  // namespace Skarvel::Trigger
