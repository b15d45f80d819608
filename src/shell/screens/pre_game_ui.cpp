/*
 * Writes the current level into the panel when it is enabled and at every LevelLoadSignal, and
 * turns a press of the button into a level start. The press only fires the signal; OnLevelStart,
 * which also hears starts fired elsewhere, records that the level has started.
 */
#include "shell/screens/pre_game_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

void PreGameUI::Describe(Engine::Type<PreGameUI>& type) {
  type.Field("view", &PreGameUI::view)
      .Field("levelText", &PreGameUI::levelText)
      .Field("startButton", &PreGameUI::startButton)
      .Inject(&PreGameUI::_signalBus)
      .Inject(&PreGameUI::_storageManager)
      .Action("StartGame", &PreGameUI::StartGame);
}

void PreGameUI::OnEnable() {
  RefreshLevelText();
  startButton->onClick.Add(this, &PreGameUI::StartGame);
  _signalBus->Subscribe<LevelLoadSignal>(this, &PreGameUI::RefreshLevelText);
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(this, &PreGameUI::OnLevelStart);
}

void PreGameUI::OnDisable() {
  startButton->onClick.Remove(this, &PreGameUI::StartGame);
  _signalBus->Unsubscribe<LevelLoadSignal>(this, &PreGameUI::RefreshLevelText);
  _signalBus->Unsubscribe<GameSignals::LevelStartSignal>(this, &PreGameUI::OnLevelStart);
}

void PreGameUI::RefreshLevelText() {
  // OnEnable calls this first, so returning here, without touching the null text, still lets it
  // connect the button and the signals.
  if (!levelText) {
    Engine::Log::Error("levelText is null");
    return;
  }
  levelText->text = fmt::format("LEVEL {}", _storageManager->CurrentLevel());
}

void PreGameUI::StartGame() {
  // The flag is set by OnLevelStart during the fire below, not here, so a second press finds it
  // set and fires nothing.
  if (_levelStarted) return;
  // Heard at once, by this screen too, so the panel is already hiding when the fire returns.
  _signalBus->Fire(GameSignals::LevelStartSignal{});
  view->Hide();
}

void PreGameUI::OnLevelStart() {
  if (_levelStarted) return;
  view->Hide();
  _levelStarted = true;
}

}  // namespace Ostwick
