#pragma once
/// GameMessageUI: a coloured banner that shows each message gameplay sends and hides two seconds after it.
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

class GameMessageUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<GameMessageUI>& type);

  /// Seconds of game time from a message to the banner's hide.
  static constexpr float hideDelay = 2;

  Engine::Ref<Views::View> view;
  /// Receives the message, in its colour.
  Engine::Ref<Engine::Text> message;

  /// Hides the banner, then lets the view hide itself after its shows again.
  void Hide();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMessage(const GameMessageSignal& signal);
  /// Plays the banner's show again from hidden, with the text it has.
  void ShowMessage();

  Engine::Ref<Injection::SignalBus> _signalBus;
};

}  // namespace Ostwick
