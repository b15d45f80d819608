/*
 * Labels its gate at scene start; once the base class passes the zone's event on, it gives the
 * player two muzzles and removes the gate.
 */
#include "gameplay/trigger/dual_shot_trigger.h"

namespace Skarvel::Trigger {

void DualShotTrigger::Describe(Engine::Type<DualShotTrigger>& type) {
  type.Base<ModifyTriggerBase>().Field("preview", &DualShotTrigger::preview).Inject(&DualShotTrigger::_playerShooter);
}

void DualShotTrigger::OnStart() { triggerVisual->SetView(true, "Dual Shot", 2, preview); }

void DualShotTrigger::OnSatisfied() {
  _playerShooter->SetDualShot();
  DestroyGate();
}

}  // namespace Skarvel::Trigger
