/*
 * Drives the in-level screen from signals while it is enabled. Progress arrives in its signal, but
 * the score and entity signals are only prompts: their handlers read the new values from the
 * storage manager, so storage has to be updated before they fire. Level start resets the bar,
 * fills in the level numbers and shows the view; level completion hides it.
 */
#include "shell/screens/game_ui.h"

#include <fmt/format.h>

#include "modules/tween/tweens.h"
#include "shell/display/ui_utils.h"
#include "shell/math/saturating.h"

namespace Ostwick {

void GameUI::Describe(Engine::Type<GameUI>& type) {
  type.Field("currentLevel", &GameUI::currentLevel)
      .Field("nextLevel", &GameUI::nextLevel)
      .Field("progressor", &GameUI::progressor)
      .Field("gameView", &GameUI::gameView)
      .Field("scoreText", &GameUI::scoreText)
      .Field("entityPnl", &GameUI::entityPnl)
      .Field("entityImg", &GameUI::entityImg)
      .Field("entityText", &GameUI::entityText)
      .Field("entityTickImg", &GameUI::entityTickImg)
      .Inject(&GameUI::_storageManager)
      .Inject(&GameUI::_signalBus);
}

void GameUI::OnEnable() {
  _signalBus->Subscribe<ProgressUpdateSignal>(this, &GameUI::OnProgressUpdate);
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(this, &GameUI::OnLevelStart);
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(this, &GameUI::OnLevelComplete);
  _signalBus->Subscribe<ScoreUpdateSignal>(this, &GameUI::OnScoreUpdate);
  _signalBus->Subscribe<EntityUpdateSignal>(this, &GameUI::OnEntityUpdate);
}

void GameUI::OnDisable() {
  _signalBus->Unsubscribe<ProgressUpdateSignal>(this, &GameUI::OnProgressUpdate);
  _signalBus->Unsubscribe<GameSignals::LevelStartSignal>(this, &GameUI::OnLevelStart);
  _signalBus->Unsubscribe<GameSignals::LevelCompleteSignal>(this, &GameUI::OnLevelComplete);
  _signalBus->Unsubscribe<ScoreUpdateSignal>(this, &GameUI::OnScoreUpdate);
  _signalBus->Unsubscribe<EntityUpdateSignal>(this, &GameUI::OnEntityUpdate);
}

void GameUI::OnStart() {
  // The tick stays hidden until SetEntity sees the count reach the total.
  if (entityTickImg) entityTickImg->SetEnabled(false);
}

void GameUI::SetScore(int score) {
  _score = score;
  scoreText->text = fmt::format("{}", score);
}

void GameUI::SetEntity(int entity) {
  _entity = entity;
  const int total = _storageManager->TotalEntities();
  entityText->text = fmt::format("{}/{}", entity, total);
  // With a total of 7, a count of 3 shows "3/7" and stops here; a count of 7 goes on to swap the
  // text for the tick.
  if (entity != total) return;
  entityText->SetEnabled(false);
  // A screen without a tick still hides the count.
  if (entityTickImg) entityTickImg->SetEnabled(true);
}

void GameUI::OnProgressUpdate(const ProgressUpdateSignal& signal) { progressor->SetValue(signal.Progress); }

void GameUI::OnLevelStart() {
  progressor->SetValue(0);
  // The stored level, not the signal's: the pre-game button's signal carries 0.
  const int level = _storageManager->CurrentLevel();
  currentLevel->text = fmt::format("{}", level);
  // Level 4 shows 5 as the next one; the saturating add keeps the largest int from overflowing.
  nextLevel->text = fmt::format("{}", SaturatingAdd(level, 1));
  gameView->Show();
  // Each level collects from zero, so the stored count of the level before is cleared here.
  _storageManager->SetCurrentEntity(0);
}

void GameUI::OnLevelComplete() { gameView->Hide(); }

void GameUI::OnScoreUpdate() {
  // Count-ups overlap rather than stop each other; the last one started ends last, on the newest score.
  StartRoutine(UIUtils::IncrementScore(_score, _storageManager->CurrentScore(), scoreCountDuration,
                                       [this](int score) { SetScore(score); }, {}));
}

void GameUI::OnEntityUpdate() {
  const int collected = _storageManager->CurrentEntity();
  // Compared before SetEntity overwrites the shown count. Only a rise pulses the icon: going from
  // 2 to 3 does, while a repeat or a reset to 0 just updates the text.
  if (_entity < collected) {
    // Two yoyo loops make one pulse, up to double size and back, 0.25 seconds each way.
    Tweening::Scale(*entityImg, 2, 0.25f).SetEase(Tweening::Ease::InCirc).SetLoops(2, Tweening::LoopType::Yoyo);
  }
  SetEntity(collected);
}

}  // namespace Ostwick
