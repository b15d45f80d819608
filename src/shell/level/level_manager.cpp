/*
 * Moves a level through start and end by one-way flags, so each transition happens once per scene.
 * Each transition reads the level number from storage, fires its signal, reports to analytics when
 * bound, and, on completion, stores the next level. The running state is not set by those methods
 * directly but by this component's own subscriptions to the signals.
 */
#include "shell/level/level_manager.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/ui/ui_system.h"
#include "shell/math/saturating.h"

namespace ArcadeIdle::Global {

using Ostwick::GameSignals;

void LevelManager::Describe(Engine::Type<LevelManager>& type) {
  type.Field("largeLevel", &LevelManager::largeLevel)
      .Inject(&LevelManager::_signalBus)
      .Inject(&LevelManager::_storageManager)
      .InjectOptional(&LevelManager::_analyticsManager)
      .Inject(&LevelManager::_gameManager);
}

void LevelManager::OnEnable() {
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(this, &LevelManager::OnLevelStartSignal);
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(this, &LevelManager::OnLevelEndSignal);
  // Completion and failure share one handler, since either stops the running state.
  _signalBus->Subscribe<Ostwick::LevelFailSignal>(this, &LevelManager::OnLevelEndSignal);
}

void LevelManager::OnDisable() {
  _signalBus->Unsubscribe<GameSignals::LevelStartSignal>(this, &LevelManager::OnLevelStartSignal);
  _signalBus->Unsubscribe<GameSignals::LevelCompleteSignal>(this, &LevelManager::OnLevelEndSignal);
  _signalBus->Unsubscribe<Ostwick::LevelFailSignal>(this, &LevelManager::OnLevelEndSignal);
}

void LevelManager::OnStart() {
  _signalBus->Fire(Ostwick::LevelLoadSignal{});
  if (!_gameManager->AnalyticsInitialized()) {
    // The game manager lives as long as the project, so this happens once per run of the app.
    if (_analyticsManager) {
      _analyticsManager->Initialize();
      // Set only after analytics were really initialised, so a scene without them leaves the next
      // one free to try.
      _gameManager->SetAnalyticsInitialized(true);
    } else {
      Engine::Log::Error("AnalyticsManager is null");
    }
  }
  // Nothing else in this class starts a large level; without the transition flag it waits for an
  // outside call to LevelStart.
  if (largeLevel && _storageManager->InLevelTransition()) LevelStart();
}

void LevelManager::OnFrame() {
  _sessionTime += DeltaTime();
  _levelTime += DeltaTime();
  // Leaves after counting time, so both counters go on whatever the level's state.
  if (_levelStarted || largeLevel) return;
  if (App().GetPointer().WentDown() && !Engine::IsPointerOverUi(App())) LevelStart();
}

void LevelManager::LevelStart() {
  if (_levelStarted) return;
  // Set before the signal is fired, so a subscriber that calls LevelStart again returns at once.
  _levelStarted = true;
  const int level = _storageManager->CurrentLevel();
  Engine::Log::Info("LevelManager: LevelStart {}", level);
  // Cleared before the signal, so subscribers already see the transition as over.
  _storageManager->SetInLevelTransition(false);
  _signalBus->Fire(GameSignals::LevelStartSignal{level});
  if (_analyticsManager) _analyticsManager->LevelStarted(level);
}

void LevelManager::LevelComplete() {
  if (_levelCompleted) return;
  _levelCompleted = true;
  const int level = _storageManager->CurrentLevel();
  Engine::Log::Info("LevelManager: LevelComplete {}", level);
  // Heard at once, so every subscriber still sees the level that was played.
  _signalBus->Fire(GameSignals::LevelCompleteSignal{level});
  if (_analyticsManager) _analyticsManager->LevelComplete(level, 0);
  // Tells the next scene that it was entered by a transition: a large level then starts itself,
  // and the level saver drops its old record.
  _storageManager->SetInLevelTransition(true);
  // After level 4 the store holds 5, while the signal and analytics were given 4. The addition
  // saturates, so the highest int does not wrap.
  _storageManager->SetCurrentLevel(Ostwick::SaturatingAdd(level, 1));
}

// Shares the ended flag with LevelComplete, so whichever comes first wins. The stored level and
// transition flag stay as they are, which keeps the failed level current.
void LevelManager::LevelFail() {
  if (_levelCompleted) return;
  _levelCompleted = true;
  const int level = _storageManager->CurrentLevel();
  _signalBus->Fire(Ostwick::LevelFailSignal{});
  if (_analyticsManager) _analyticsManager->LevelFail(level, 0);
}

void LevelManager::OnLevelStartSignal() { _levelRunning = true; }

void LevelManager::OnLevelEndSignal() { _levelRunning = false; }

}  // namespace ArcadeIdle::Global
