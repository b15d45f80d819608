#include "arcade_idle/trigger/trigger_base_delayed.h"

#include "modules/reactive/timers.h"

namespace ArcadeIdle::Trigger {

void TriggerBaseDelayed::Describe(Engine::Type<TriggerBaseDelayed>& type) {
  type.Base<TriggerBase>()
      .Field("delay", &TriggerBaseDelayed::delay)
      .Field("fillPanel", &TriggerBaseDelayed::fillPanel)
      .Field("filler", &TriggerBaseDelayed::filler);
}

void TriggerBaseDelayed::OnStart() { ResetTrigger(); }

void TriggerBaseDelayed::ResetTrigger() {
  _inTrigger = false;
  _timerDisposable.Dispose();
  _currentTime = 0;
  SetPanelAlpha(0);
}

void TriggerBaseDelayed::OnPlayerEnter(Player::PlayerStorage& playerStorage) {
  if (_inTrigger) return;
  TriggerBase::OnPlayerEnter(playerStorage);
  _inTrigger = true;
  SetPanelAlpha(1);
  // Ends with this component, or when the count completes or is reset.
  _timerDisposable = Reactive::EveryUpdate().Subscribe(*this, [this] { Count(); });
}

void TriggerBaseDelayed::OnPlayerExit(Player::PlayerStorage& playerStorage) {
  TriggerBase::OnPlayerExit(playerStorage);
  ResetTrigger();
}

void TriggerBaseDelayed::Count() {
  // The test comes before the addition: the satisfaction comes on the frame after the count reached delay.
  if (_currentTime < delay) {
    _currentTime += DeltaTime();
    filler->fillAmount = _currentTime / delay;
    return;
  }
  _timerDisposable.Dispose();
  SetPanelAlpha(0);
  TriggerSatisfied();
}

void TriggerBaseDelayed::SetPanelAlpha(float alpha) {
  if (fillPanel) fillPanel->alpha = alpha;
}

}  // namespace ArcadeIdle::Trigger
