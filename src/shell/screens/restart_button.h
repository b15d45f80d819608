#pragma once
/// RestartButton: a button that loads the active scene again by its name, without any signal.
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Ostwick {

class RestartButton final : public Engine::Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Restart();

  /// The button of its own object.
  Engine::Ref<Engine::Button> _restartButton;
};

}  // namespace Ostwick
