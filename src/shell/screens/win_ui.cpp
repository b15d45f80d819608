/*
 * Turns a LevelCompleteSignal into a delayed win screen, and a press of its button into a request
 * for the next level. OnLevelComplete writes the text at once and schedules ShowView, which shows
 * the view and starts the panel's growth.
 */
#include "shell/screens/win_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "modules/tween/tween_system.h"
#include "modules/tween/tweens.h"

namespace Ostwick {

void WinUI::Describe(Engine::Type<WinUI>& type) {
  type.Field("victoryPnlOpenDuration", &WinUI::victoryPnlOpenDuration)
      .Field("view", &WinUI::view)
      .Field("levelCompleteText", &WinUI::levelCompleteText)
      .Field("levelText", &WinUI::levelText)
      .Field("winButton", &WinUI::winButton)
      .Field("victoryPnl", &WinUI::victoryPnl)
      .Inject(&WinUI::_signalBus)
      .Action("WinButtonClick", &WinUI::WinButtonClick)
      .Action("ShowView", &WinUI::ShowView);
}

void WinUI::OnLoaded() {
  // References set by content win; only empty ones are looked up. OnEnable uses winButton
  // unchecked, so it must be filled by then. levelText and victoryPnl have no such fallback and
  // must come from content.
  if (!view) view = GetComponent<Views::View>();
  if (!winButton) winButton = GetSceneObject().GetComponentInChildren<Engine::Button>(true);
}

void WinUI::OnEnable() {
  winButton->onClick.Add(this, &WinUI::WinButtonClick);
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(this, &WinUI::OnLevelComplete);
}

void WinUI::OnDisable() {
  winButton->onClick.Remove(this, &WinUI::WinButtonClick);
  _signalBus->Unsubscribe<GameSignals::LevelCompleteSignal>(this, &WinUI::OnLevelComplete);
}

void WinUI::OnDestroy() {
  // The scene is going: nothing that a tween would still move is wanted any more.
  App().Service<Tweening::TweenSystem>().KillAll();
}

void WinUI::OnLevelComplete(const GameSignals::LevelCompleteSignal& signal) {
  // The level just completed: the driver advances the stored level right after the signal.
  levelText->text = fmt::format("LEVEL {} COMPLETE", signal.Level);
  // ShowView is found by the name registered in Describe, so the two strings must change together.
  Invoke("ShowView", showDelay);
}

void WinUI::ShowView() {
  // Scaled to 0 before the view shows, so the panel is not seen at full size first.
  victoryPnl->GetTransform().SetLocalScale(Engine::Vector3(0));
  view->Show();
  // InCirc starts slowly and gains speed towards full size.
  Tweening::Scale(*victoryPnl, 1, victoryPnlOpenDuration).SetEase(Tweening::Ease::InCirc);
}

void WinUI::WinButtonClick() {
  _signalBus->Fire(LevelLoadNextSignal{});
  Engine::Log::Info("LevelLoadNextSignal");
}

}  // namespace Ostwick
