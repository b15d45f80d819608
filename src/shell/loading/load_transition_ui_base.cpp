/*
 * Runs the overlay's animations by first snapping the view to the opposite state, so each starts
 * from a known point.
 */
#include "shell/loading/load_transition_ui_base.h"

namespace Ostwick::LoadingTransition {

void LoadTransitionUIBase::Describe(Engine::Type<LoadTransitionUIBase>& type) {
  type.Field("view", &LoadTransitionUIBase::view)
      .Field("progressSlider", &LoadTransitionUIBase::progressSlider)
      .Action("Show", &LoadTransitionUIBase::Show)
      .Action("Hide", &LoadTransitionUIBase::Hide);
}

void LoadTransitionUIBase::Show() {
  view->HideInstantly();
  view->Show();
}

void LoadTransitionUIBase::Hide() {
  view->ShowInstantly();
  view->Hide();
}

// Written without clamping, so the caller keeps progress within 0 to 1.
void LoadTransitionUIBase::UpdateLoadProgress(float progress) { progressSlider->fillAmount = progress; }

}  // namespace Ostwick::LoadingTransition
