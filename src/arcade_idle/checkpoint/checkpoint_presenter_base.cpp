/*
 * Ties a presenter to one checkpoint for as long as it is enabled: the checkpoint's OnPresent
 * schedules Present, and its OnComplete leads to StopPresenting. The checkpoint must be set before
 * enabling, as its events are reached through it.
 */
#include "arcade_idle/checkpoint/checkpoint_presenter_base.h"

namespace ArcadeIdle::Checkpoint {

void CheckpointPresenterBase::Describe(Engine::Type<CheckpointPresenterBase>& type) {
  type.Field("checkpoint", &CheckpointPresenterBase::checkpoint)
      .Field("presentDelay", &CheckpointPresenterBase::presentDelay)
      .Action("Present", &CheckpointPresenterBase::Present);
}

void CheckpointPresenterBase::OnEnable() {
  WhileEnabled(checkpoint->OnPresent, &CheckpointPresenterBase::PresentWithDelay);
  WhileEnabled(checkpoint->OnComplete, &CheckpointPresenterBase::StopPresenting);
}

// Present is given by the same string that Describe lists it under, so the two must stay alike.
void CheckpointPresenterBase::PresentWithDelay(Checkpoint&) { Invoke("Present", presentDelay); }

}  // namespace ArcadeIdle::Checkpoint
