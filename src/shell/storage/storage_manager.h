#pragma once
/// StorageManager: the player's progress (level to play, high score, currency, the in-level-transition flag) in the
/// preferences store, and the running level's score and entity counter in memory. One for the whole run.
#include <string_view>

#include "engine/scene/type.h"
#include "modules/injection/signal_bus.h"

namespace Engine {
class Preferences;
}

namespace Ostwick {

class StorageManager final : public Engine::Object {
 public:
  static void Describe(Engine::Type<StorageManager>& type) { type.Inject(&StorageManager::_signalBus); }

  /// Keeps the preferences of the application alive now, which outlive every container.
  StorageManager();

  /// The integer under key; when there is none, defaultValue, which is then written under key.
  int LoadOrCreateKeyInt(std::string_view key, int defaultValue);

  /// The level to play next, 1-based; a stored value below 1 reads as 1.
  int CurrentLevel();
  void SetCurrentLevel(int level);
  int HighScore();
  void SetHighScore(int score);
  int Currency();
  void SetCurrency(int currency);
  /// True exactly when the stored value is 1; absent reads (and is stored) as 1.
  bool InLevelTransition();
  void SetInLevelTransition(bool inTransition);

  int CurrentScore() const { return _currentScore; }
  /// Raises the high score when it is beaten, then fires ScoreUpdateSignal, also when nothing changed.
  void SetCurrentScore(int score);
  /// Adds to the score, stopping at the ends of int, through SetCurrentScore.
  void AddScore(int amount);

  int CurrentEntity() const { return _currentEntity; }
  /// Below 0 gives 0, above TotalEntities gives TotalEntities.
  void SetCurrentEntity(int entity);
  int TotalEntities() const { return _totalEntities; }
  void SetTotalEntities(int total) { _totalEntities = total; }

 private:
  Engine::Preferences* _preferences;
  int _currentScore = 0;
  int _currentEntity = 0;
  int _totalEntities = 0;
  Engine::Ref<Injection::SignalBus> _signalBus;
};

}  // namespace Ostwick
