/*
 * Moves a canvas group's alpha between 0 and 1 by tween: Present and StopPresenting share FadeTo
 * and differ just in the end value.
 */
#include "arcade_idle/checkpoint/checkpoint_presenter_view.h"

#include "modules/tween/tweens.h"

namespace ArcadeIdle::Checkpoint {

void CheckpointPresenterView::Describe(Engine::Type<CheckpointPresenterView>& type) {
  type.Base<CheckpointPresenterBase>().Field("view", &CheckpointPresenterView::view);
}

// Set directly rather than through FadeTo, so the panel does not fade out visibly when the scene
// starts.
void CheckpointPresenterView::OnStart() { view->alpha = 0; }

void CheckpointPresenterView::Present() { FadeTo(1); }

void CheckpointPresenterView::StopPresenting(Checkpoint&) { FadeTo(0); }

void CheckpointPresenterView::FadeTo(float alpha) {
  // The fade belongs to the panel and ends with it.
  Engine::CanvasGroup& group = *view;
  // The getter reads the panel's alpha as it is, not an assumed 0 or 1. The lambdas refer to the
  // panel alone and not to this presenter.
  Tweening::To(
      group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, FadeDuration);
}

}  // namespace ArcadeIdle::Checkpoint
