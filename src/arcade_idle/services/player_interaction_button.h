#pragma once
/// PlayerInteractionButton: a UI button whose clicks tell the level that the player interacted through the UI.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "modules/injection/signal_bus.h"

namespace ArcadeIdle::Helpers {

class PlayerInteractionButton final : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerInteractionButton>& type) {
    type.Field("button", &PlayerInteractionButton::button).Inject(&PlayerInteractionButton::_signalBus);
  }

  /// Empty in content: the first button among its children.
  Engine::Ref<Engine::Button> button;

  /// Fires PlayerUIInteractionSignal.
  void FirePlayerInteraction();

  void OnLoaded() override;

 private:
  void OnEnable() override;

  Engine::Ref<Injection::SignalBus> _signalBus;
};

}  // namespace ArcadeIdle::Helpers
