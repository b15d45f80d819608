/*
 * Forwards a trigger's satisfied event to a checkpoint while the component is enabled; whether the
 * checkpoint completes is decided there, by its preconditions.
 */
#include "arcade_idle/checkpoint/trigger_checkpoint.h"

#include "arcade_idle/trigger/trigger_base.h"

namespace ArcadeIdle::Checkpoint {

void TriggerCheckpoint::Describe(Engine::Type<TriggerCheckpoint>& type) {
  type.Field("trigger", &TriggerCheckpoint::trigger).Field("checkpoint", &TriggerCheckpoint::checkpoint);
}

void TriggerCheckpoint::OnEnable() { WhileEnabled(trigger->onTriggerSatisfied, &TriggerCheckpoint::TriggerSatisfied); }

// Nothing is remembered here about a satisfied trigger; the checkpoint is simply asked again when
// the event next comes.
void TriggerCheckpoint::TriggerSatisfied() { checkpoint->SetCompleteIfPreconditionsMet(); }

}  // namespace ArcadeIdle::Checkpoint
