/*
 * Answers a failed level in one of two ways. With instantRestart on, it fires LevelLoadSameSignal
 * at once, just as a click on the button would. With it off, it waits showDelay, then writes the
 * text, shows the view and grows the panel, leaving the reload to the button.
 */
#include "shell/screens/lose_ui.h"

#include <fmt/format.h>

#include "modules/tween/tweens.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

void LoseUI::Describe(Engine::Type<LoseUI>& type) {
  type.Field("losePnl", &LoseUI::losePnl)
      .Field("view", &LoseUI::view)
      .Field("levelCompleteText", &LoseUI::levelCompleteText)
      .Field("loadNextButton", &LoseUI::loadNextButton)
      .Field("instantRestart", &LoseUI::instantRestart)
      .Inject(&LoseUI::_signalBus)
      .Inject(&LoseUI::_storageManager)
      .Action("LoseButtonClick", &LoseUI::LoseButtonClick)
      .Action("ShowView", &LoseUI::ShowView);
}

void LoseUI::OnLoaded() {
  view = GetComponent<Views::View>();
  loadNextButton = GetSceneObject().GetComponentInChildren<Engine::Button>(true);
}

void LoseUI::OnEnable() {
  loadNextButton->onClick.Add(this, &LoseUI::LoseButtonClick);
  _signalBus->Subscribe<LevelFailSignal>(this, &LoseUI::OnLevelFail);
}

void LoseUI::OnDisable() {
  loadNextButton->onClick.Remove(this, &LoseUI::LoseButtonClick);
  _signalBus->Unsubscribe<LevelFailSignal>(this, &LoseUI::OnLevelFail);
}

void LoseUI::OnLevelFail() {
  if (instantRestart) {
    LoseButtonClick();
  } else {
    // The string has to match the action name registered in Describe, so a rename must change
    // both.
    Invoke("ShowView", showDelay);
  }
}

void LoseUI::ShowView() {
  // A failure leaves the stored level as it was: this is the level that failed.
  levelCompleteText->text = fmt::format("LEVEL {} FAIL", _storageManager->CurrentLevel());
  // Shrunk before the view shows, so the panel does not appear at full size before it grows in.
  losePnl->GetTransform().SetLocalScale(Engine::Vector3(0));
  view->Show();
  Tweening::Scale(*losePnl, 1, losePnlOpenDuration).SetEase(Tweening::Ease::InCirc);
}

void LoseUI::LoseButtonClick() { _signalBus->Fire(LevelLoadSameSignal{}); }

}  // namespace Ostwick
