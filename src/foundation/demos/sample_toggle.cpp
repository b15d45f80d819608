/*
 * Flips a stored state on each click, mirrors it in the check mark and then runs the calls;
 * loading only shows the state, without running them.
 */
#include "foundation/demos/sample_toggle.h"

namespace Vexmoor::Utils::Samples {

void SampleToggle::OnLoaded() {
  if (!button) button = GetComponent<Engine::Button>();
  ShowState();
}

void SampleToggle::OnEnable() {
  if (button) WhileEnabled(button->onClick, [this] { Flip(); });
}

void SampleToggle::Flip() {
  isOn = !isOn;
  ShowState();
  for (Engine::ButtonCall call : onValueChanged) {
    call.argument.value = isOn;
    call.Run(DebugName());
  }
}

void SampleToggle::ShowState() const {
  if (Engine::SceneObject* mark = checkmark.Get()) mark->SetActive(isOn);
}

}  // namespace Vexmoor::Utils::Samples
