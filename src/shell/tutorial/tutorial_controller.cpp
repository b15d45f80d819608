#include "shell/tutorial/tutorial_controller.h"

#include "engine/ui/text_layout.h"

namespace Ostwick::Tutorial {

void TutorialController::Describe(Engine::Type<TutorialController>& type) {
  type.Field("tutorialView", &TutorialController::tutorialView)
      .Field("typewriter", &TutorialController::typewriter)
      .Field("skippableText", &TutorialController::skippableText)
      .Field("tutorialSteps", &TutorialController::tutorialSteps)
      .Action("UpdateText", &TutorialController::UpdateText);
}

void TutorialController::OnCreate() {
  for (const Engine::Ref<TutorialStepBase>& step : tutorialSteps) step->Init();
}

void TutorialController::OnStart() { ShowNextStep(); }

void TutorialController::ShowNextStep() {
  if (_stepIndex >= static_cast<int>(tutorialSteps.size())) return;
  TutorialStepBase& step = *tutorialSteps[static_cast<std::size_t>(_stepIndex)];
  if (!step.IsPreconditionsMet()) {
    // Asked again each time the step says its preconditions changed; one handler is enough.
    step.OnPreconditionsMet.Remove(this, &TutorialController::ShowNextStep);
    step.OnPreconditionsMet.Add(this, &TutorialController::ShowNextStep);
    return;
  }
  step.OnPreconditionsMet.Clear();
  // Listened to before the show, so that a step done inside its own Show still moves the tutorial on.
  step.OnComplete.Add(this, &TutorialController::StepComplete);
  step.Show();
}

void TutorialController::StepComplete() {
  tutorialSteps[static_cast<std::size_t>(_stepIndex)]->OnComplete.Remove(this, &TutorialController::StepComplete);
  onStepComplete.Raise(_stepIndex);
  ++_stepIndex;
  if (_stepIndex < static_cast<int>(tutorialSteps.size())) {
    ShowNextStep();
  } else {
    tutorialView->Hide();
  }
}

void TutorialController::UpdateText(const std::string& comment) {
  _typing = true;
  tutorialView->HideInstantly();
  // As many characters a second as the comment has: every comment takes one second.
  const auto characters = static_cast<float>(Engine::DecodeUtf8(comment).size());
  Engine::Ref<TutorialController> self(this);
  typewriter->Type(comment, characters, [self] {
    if (self) self->_typing = false;
  });
  tutorialView->Show();
}

bool TutorialController::RecordTap() {
  const bool typing = _typing;
  if (_typing && skippableText) typewriter->Finish();
  return typing;
}

}  // namespace Ostwick::Tutorial
