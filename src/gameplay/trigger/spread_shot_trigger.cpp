/*
 * Labels its gate at scene start and, once satisfied, changes only the shot type, so the player
 * keeps the muzzles it has.
 */
#include "gameplay/trigger/spread_shot_trigger.h"

namespace Skarvel::Trigger {

void SpreadShotTrigger::Describe(Engine::Type<SpreadShotTrigger>& type) {
  type.Base<ModifyTriggerBase>()
      .Field("preview", &SpreadShotTrigger::preview)
      .Inject(&SpreadShotTrigger::_playerShooter);
}

void SpreadShotTrigger::OnStart() { triggerVisual->SetView(true, "Spread Shot", 3, preview); }

void SpreadShotTrigger::OnSatisfied() {
  _playerShooter->SetSpreadShot();
  DestroyGate();
}

}  // namespace Skarvel::Trigger
