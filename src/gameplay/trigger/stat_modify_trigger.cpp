/*
 * Shows a stat and a signed amount on the gate's visual at start, then, once the trigger is
 * satisfied, adds that amount to the stat variable's tempAmount and destroys the gate.
 */
#include "gameplay/trigger/stat_modify_trigger.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Skarvel::Trigger {

void StatModifyTrigger::Describe(Engine::Type<StatModifyTrigger>& type) {
  type.Base<ModifyTriggerBase>()
      .Field("statVariable", &StatModifyTrigger::statVariable)
      .Field("modifyAmount", &StatModifyTrigger::modifyAmount);
}

void StatModifyTrigger::OnLoaded() {
  ModifyTriggerBase::OnLoaded();
  if (!GetSceneObject().GetComponent<ArcadeIdle::Trigger::TriggerBase>()) {
    Engine::Log::Error("{}: a stat gate needs a trigger on its object", DebugName());
  }
}

void StatModifyTrigger::OnStart() {
  const ArcadeIdle::Stats::Stat& base = *statVariable->stat;
  // An amount of 0 does not count as positive, so it takes the negative colour and reads "0".
  triggerVisual->SetView(modifyAmount > 0, base.Name(), modifyAmount, base.StatPreview());
}

void StatModifyTrigger::OnSatisfied() {
  statVariable->tempAmount += static_cast<float>(modifyAmount);
  DestroyGate();
}

}  // namespace Skarvel::Trigger
