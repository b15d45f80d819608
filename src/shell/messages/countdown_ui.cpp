/*
 * Listens for game messages while enabled, and for each one replaces the text and restarts the
 * view.
 */
#include "shell/messages/countdown_ui.h"

namespace Ostwick {

void CountdownUI::Describe(Engine::Type<CountdownUI>& type) {
  type.Field("statusView", &CountdownUI::statusView)
      .Field("statusText", &CountdownUI::statusText)
      .Inject(&CountdownUI::m_signalBus);
}

void CountdownUI::OnEnable() { m_signalBus->Subscribe<GameMessageSignal>(this, &CountdownUI::OnMessage); }

void CountdownUI::OnDisable() { m_signalBus->Unsubscribe<GameMessageSignal>(this, &CountdownUI::OnMessage); }

void CountdownUI::OnMessage(const GameMessageSignal& signal) {
  statusText->text = signal.Message;
  // Hiding at once lets the animation start over even while the previous message is still up.
  statusView->HideInstantly();
  statusView->Show();
}

}  // namespace Ostwick
