#pragma once
/// LevelManager: drives one level scene: announces its load, starts the level on the first press that is not over
/// the UI, ends it once as completed or failed, and counts session and level time.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/game/game_manager.h"
#include "shell/signals/shell_signals.h"
#include "shell/storage/storage_manager.h"

namespace ArcadeIdle::Global {

class LevelManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LevelManager>& type);

  /// The level starts by itself when the scene was entered through a level transition, and never from a press.
  bool largeLevel = false;

  /// Ignored after the first call.
  void LevelStart();
  /// Each ignored once the level has ended either way.
  void LevelComplete();
  void LevelFail();

  /// True between a start signal and an end signal, whoever fired them.
  bool LevelRunning() const { return _levelRunning; }
  /// The level has ended, won or lost.
  bool LevelCompleted() const { return _levelCompleted; }
  /// Seconds of scaled time since the scene started; never reset within the scene.
  float SessionTime() const { return _sessionTime; }
  float LevelTime() const { return _levelTime; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLevelStartSignal();
  void OnLevelEndSignal();

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<Ostwick::StorageManager> _storageManager;
  Engine::Ref<Ostwick::AnalyticsManager> _analyticsManager;
  Engine::Ref<Ostwick::GameManager> _gameManager;
  bool _levelStarted = false;
  bool _levelCompleted = false;
  bool _levelRunning = false;
  float _sessionTime = 0;
  float _levelTime = 0;
};

}  // namespace ArcadeIdle::Global
