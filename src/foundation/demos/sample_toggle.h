#pragma once
/// SampleToggle: a switch for the demo scenes. Each click of its button flips it, shows or hides its check mark,
/// and runs its calls with the new state as their argument.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/button_call.h"

namespace Vexmoor::Utils::Samples {

class SampleToggle : public Engine::Component {
 public:
  static void Describe(Engine::Type<SampleToggle>& type) {
    type.Field("button", &SampleToggle::button)
        .Field("checkmark", &SampleToggle::checkmark)
        .Field("isOn", &SampleToggle::isOn)
        .Field("onValueChanged", &SampleToggle::onValueChanged);
  }

  /// The button on this object when content names none.
  Engine::Ref<Engine::Button> button;
  /// Active exactly while the toggle is on.
  Engine::Ref<Engine::SceneObject> checkmark;
  bool isOn = false;
  /// Each runs with isOn in place of its own argument.
  std::vector<Engine::ButtonCall> onValueChanged;

  /// Flips the toggle, as a click does.
  void Flip();

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void ShowState() const;
};

}  // namespace Vexmoor::Utils::Samples
