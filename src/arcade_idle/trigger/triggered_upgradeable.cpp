/*
 * Runs a cycle of price, payment and level. StatusUpdate gives the sink its price, each delivery
 * records what was paid, and the satisfaction raises the level and starts the cycle again.
 */
#include "arcade_idle/trigger/triggered_upgradeable.h"

#include <algorithm>

namespace ArcadeIdle::Trigger {

void TriggeredUpgradeable::OnEnable() {
  WhileEnabled(trigger->onTriggerSatisfied, &TriggeredUpgradeable::Upgrade);
  WhileEnabled(trigger->OnResourceDrop, &TriggeredUpgradeable::OnResourceDrop);
}

void TriggeredUpgradeable::OnStart() { StatusUpdate(); }

void TriggeredUpgradeable::StatusUpdate() {
  if (_currentLevel >= maxLevel) {
    trigger->Hide();
    return;
  }
  const float cost = costData->GetCostOfLevel(_currentLevel + 1);
  trigger->SetRequiredAmount(cost);
  // A restored payment is held within the price: 120 paid against a cost of 100 counts as 100.
  const float paid = std::clamp(_paidAmount, 0.0f, cost);
  if (paid > 0) {
    // As a restored state, so that the sink does not ask for the full price again when its scene starts.
    trigger->SetEntity(TriggerEntity{paid});
  } else {
    trigger->SetCurrentRequiredAmount(cost);
  }
}

void TriggeredUpgradeable::Upgrade() {
  // Both values change before the save callback, so that GetEntity already returns the new level
  // with nothing paid.
  ++_currentLevel;
  _paidAmount = 0;
  if (_onSave) _onSave();
  OnUpgrade.Raise(_currentLevel);
  if (upgradeEffect) upgradeEffect->Play();
  StatusUpdate();
}

void TriggeredUpgradeable::SetEntity(UpgradeEntity entity) {
  _currentLevel = entity.currentLevel;
  _paidAmount = entity.paidAmount;
  StatusUpdate();
}

void TriggeredUpgradeable::OnResourceDrop() {
  _paidAmount = _currentLevel >= maxLevel ? 0 : trigger->AvailableAmount();
  if (_onSave) _onSave();
}

}  // namespace ArcadeIdle::Trigger
