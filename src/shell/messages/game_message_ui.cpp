#include "shell/messages/game_message_ui.h"

namespace Ostwick {

void GameMessageUI::Describe(Engine::Type<GameMessageUI>& type) {
  type.Field("view", &GameMessageUI::view)
      .Field("message", &GameMessageUI::message)
      .Inject(&GameMessageUI::_signalBus)
      .Action("Hide", &GameMessageUI::Hide)
      .Action("ShowMessage", &GameMessageUI::ShowMessage);
}

void GameMessageUI::OnEnable() { _signalBus->Subscribe<GameMessageSignal>(this, &GameMessageUI::OnMessage); }

void GameMessageUI::OnDisable() { _signalBus->Unsubscribe<GameMessageSignal>(this, &GameMessageUI::OnMessage); }

void GameMessageUI::OnMessage(const GameMessageSignal& signal) {
  message->text = signal.Message;
  message->color = signal.TextColor;
  // The banner's own delayed hide below decides when it goes, not the view's.
  view->autoHide = false;
  view->Show();
  // Each message schedules a hide of its own: a second message within the delay goes with the first one's.
  Invoke("Hide", hideDelay);
}

void GameMessageUI::Hide() {
  view->Hide();
  view->autoHide = true;
}

void GameMessageUI::ShowMessage() {
  view->HideInstantly();
  view->Show();
}

}  // namespace Ostwick
