/*
 * Hides the model on creation and, while enabled, turns the trigger's two events into one Unlock
 * call, with or without effects.
 */
#include "arcade_idle/trigger/triggered_unlockable.h"

#include "engine/core/math.h"
#include "engine/scene/application.h"

namespace ArcadeIdle::Trigger {

void TriggeredUnlockable::OnCreate() { model->SetActive(false); }

void TriggeredUnlockable::OnEnable() {
  WhileEnabled(trigger->onTriggerSatisfied, &TriggeredUnlockable::UnlockWithEffects);
  WhileEnabled(trigger->OnPreviouslySatisfied, &TriggeredUnlockable::UnlockWithoutEffects);
}

void TriggeredUnlockable::Unlock(bool withEffects) {
  model->SetActive(true);
  if (!withEffects) return;
  // The callback runs later, when this component or the model may be gone, so it holds a Ref and
  // tests both.
  tweenAnimation->DoAnimate(*model, [self = Engine::Ref<TriggeredUnlockable>(this)] {
    if (!self || !self->model) return;
    self->App().Instantiate(self->spawnEffectTemplate->Root(), self->model->GetTransform().Position(),
                            Engine::Math::Identity());
  });
}

}  // namespace ArcadeIdle::Trigger
