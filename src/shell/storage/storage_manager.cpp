/*
 * Passes the saved values straight through to the preferences and keeps the score and entity
 * counter in memory. The getters of saved values go through LoadOrCreateKeyInt, so merely reading
 * an absent key writes its default. Both ways of changing the score end in SetCurrentScore, which
 * settles the high score before it fires the signal.
 */
#include "shell/storage/storage_manager.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "shell/math/saturating.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

namespace {
constexpr std::string_view levelKey = "LEVELKEY";
constexpr std::string_view highScoreKey = "HIGHSCOREKEY";
constexpr std::string_view currencyKey = "CURRENCYKEY";
constexpr std::string_view inLevelTransitionKey = "InLevelTransition";
}  // namespace

StorageManager::StorageManager() : _preferences(&Engine::Application::Current().GetPreferences()) {}

int StorageManager::LoadOrCreateKeyInt(std::string_view key, int defaultValue) {
  if (_preferences->HasKey(key)) return _preferences->GetInt(key, defaultValue);
  _preferences->SetInt(key, defaultValue);
  return defaultValue;
}

// Only the returned value is raised: a stored 0 stays 0 in the preferences and reads as 1.
int StorageManager::CurrentLevel() { return std::max(1, LoadOrCreateKeyInt(levelKey, 1)); }

void StorageManager::SetCurrentLevel(int level) { _preferences->SetInt(levelKey, level); }

int StorageManager::HighScore() { return LoadOrCreateKeyInt(highScoreKey, 1); }

void StorageManager::SetHighScore(int score) { _preferences->SetInt(highScoreKey, score); }

int StorageManager::Currency() { return LoadOrCreateKeyInt(currencyKey, 0); }

void StorageManager::SetCurrency(int currency) { _preferences->SetInt(currencyKey, currency); }

bool StorageManager::InLevelTransition() { return LoadOrCreateKeyInt(inLevelTransitionKey, 1) == 1; }

void StorageManager::SetInLevelTransition(bool inTransition) {
  _preferences->SetInt(inLevelTransitionKey, inTransition ? 1 : 0);
}

void StorageManager::SetCurrentScore(int score) {
  _currentScore = score;
  // An absent high score reads as 1, so on an empty store 2 is the first score to raise it.
  if (HighScore() < score) SetHighScore(score);
  _signalBus->Fire(ScoreUpdateSignal{});
}

void StorageManager::AddScore(int amount) { SetCurrentScore(SaturatingAdd(_currentScore, amount)); }

// The total starts at 0, so until SetTotalEntities is called every entity given here ends up as 0.
void StorageManager::SetCurrentEntity(int entity) {
  if (entity < 0) {
    _currentEntity = 0;
  } else if (entity > _totalEntities) {
    _currentEntity = _totalEntities;
  } else {
    _currentEntity = entity;
  }
}

}  // namespace Ostwick
