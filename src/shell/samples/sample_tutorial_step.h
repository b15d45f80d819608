#pragma once
/// SampleTutorialStep: a step of the sample's tutorial: it may wait for a button's press, then types its comment,
/// and is done at a press of its own button once the comment is out (a press while it types finishes the typing).
#include <string>

#include "engine/ui/button.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/tutorial/tutorial_step_base.h"

namespace Ostwick::Samples {

class SampleTutorialStep final : public Tutorial::TutorialStepBase {
 public:
  static void Describe(Engine::Type<SampleTutorialStep>& type);

  Engine::Ref<Tutorial::TutorialController> controller;
  std::string comment;
  /// Pressed, it ends the step.
  Engine::Ref<Engine::Button> button;
  /// The step's preconditions hold once this has been pressed; empty: they always hold.
  Engine::Ref<Engine::Button> waitFor;

  void Init() override;
  void Show() override;
  bool IsPreconditionsMet() override { return !waitFor || _pressed; }
  void Hide() override;

 private:
  void Unlock();
  void Press();

  bool _pressed = false;
};

}  // namespace Ostwick::Samples
