/*
 * Takes its signal bus and settings through Construct, sets the application's timing once on
 * creation, and listens for level starts and completions only while enabled, writing each to the
 * log.
 */
#include "shell/game/game_manager.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace Ostwick {

// Must run before OnEnable, which uses the bus without a null check.
void GameManager::Construct(Injection::SignalBus& signalBus, GameSettings& gameSettings) {
  _signalBus = Engine::Ref<Injection::SignalBus>(signalBus);
  _gameSettings = Engine::Ref<GameSettings>(gameSettings);
}

void GameManager::OnCreate() {
  Engine::Time& time = App().GetTime();
  time.SetTargetFrameRate(60);
  // Puts back normal speed if the time scale was changed earlier.
  time.SetTimeScale(1);
}

void GameManager::OnEnable() {
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(this, &GameManager::OnLevelStart);
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(this, &GameManager::OnLevelComplete);
}

// Mirrors OnEnable pair by pair; a subscription left out here would outlive the disabled state.
void GameManager::OnDisable() {
  _signalBus->Unsubscribe<GameSignals::LevelStartSignal>(this, &GameManager::OnLevelStart);
  _signalBus->Unsubscribe<GameSignals::LevelCompleteSignal>(this, &GameManager::OnLevelComplete);
}

void GameManager::OnLevelStart(const GameSignals::LevelStartSignal& signal) {
  Engine::Log::Info("GameManager: Level {} Started", signal.Level);
}

void GameManager::OnLevelComplete(const GameSignals::LevelCompleteSignal& signal) {
  Engine::Log::Info("GameManager: Level {} Complete", signal.Level);
}

}  // namespace Ostwick
