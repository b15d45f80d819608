#pragma once
/// CountdownUI: a status line that shows each message gameplay sends, playing its view's show animation again for
/// every one, the same text or not.
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/view.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

class CountdownUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CountdownUI>& type);

  Engine::Ref<Views::View> statusView;
  /// Receives the message; its colour stays as content set it.
  Engine::Ref<Engine::Text> statusText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMessage(const GameMessageSignal& signal);

  Engine::Ref<Injection::SignalBus> m_signalBus;
};

}  // namespace Ostwick
