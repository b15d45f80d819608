#pragma once
/// TutorialController: runs a level's tutorial, an ordered list of steps, each shown once its preconditions hold and
/// followed by the next when it reports completion, with a comment typed out on the tutorial's panel.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "modules/typewriter/typewriter.h"
#include "modules/views/view.h"
#include "shell/tutorial/tutorial_step_base.h"

namespace Ostwick::Tutorial {

class TutorialController final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TutorialController>& type);

  /// The panel with the comment; it hides after the last step.
  Engine::Ref<Views::View> tutorialView;
  /// Types the comments.
  Engine::Ref<Typewriter::Typewriter> typewriter;
  /// A tap finishes the typing at once.
  bool skippableText = false;
  std::vector<Engine::Ref<TutorialStepBase>> tutorialSteps;

  /// Told the index of each step as it completes.
  Engine::Event<int> onStepComplete;

  /// Types a new comment on the panel, all of it in one second; for steps.
  void UpdateText(const std::string& comment);
  /// For the input code, on each tap: whether the tap fell on a comment being typed. With skippableText, it
  /// finishes the typing.
  bool RecordTap();

  /// The step shown or waited for; the number of steps once all are done.
  int StepIndex() const { return _stepIndex; }
  bool IsTyping() const { return _typing; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowNextStep();
  void StepComplete();

  int _stepIndex = 0;
  bool _typing = false;
};

}  // namespace Ostwick::Tutorial
