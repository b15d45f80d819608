/*
 * Runs the step through two button listeners: Init adds the one that reports the preconditions as
 * met, Show adds the one that ends the step, and Hide removes the latter.
 */
#include "shell/samples/sample_tutorial_step.h"

#include "engine/core/log.h"

namespace Ostwick::Samples {

void SampleTutorialStep::Describe(Engine::Type<SampleTutorialStep>& type) {
  type.Field("controller", &SampleTutorialStep::controller)
      .Field("comment", &SampleTutorialStep::comment)
      .Field("button", &SampleTutorialStep::button)
      .Field("waitFor", &SampleTutorialStep::waitFor);
}

void SampleTutorialStep::Init() {
  if (waitFor) waitFor->onClick.Add(this, &SampleTutorialStep::Unlock);
}

void SampleTutorialStep::Unlock() {
  // The listener on waitFor stays on after the first press, so this flag keeps the event from
  // being raised again.
  if (_pressed) return;
  _pressed = true;
  OnPreconditionsMet.Raise();
}

void SampleTutorialStep::Show() {
  Engine::Log::Info("ShellSample: tutorial says \"{}\"", comment);
  button->onClick.Add(this, &SampleTutorialStep::Press);
  controller->UpdateText(comment);
}

void SampleTutorialStep::Press() {
  if (controller->RecordTap()) return;  // the press only finished the typing
  // Removing the listener before the event is raised keeps a further press from completing the
  // step twice.
  Hide();
  OnComplete.Raise();
}

void SampleTutorialStep::Hide() { button->onClick.Remove(this, &SampleTutorialStep::Press); }

}  // namespace Ostwick::Samples
