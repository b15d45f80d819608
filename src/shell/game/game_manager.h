#pragma once
/// GameManager: the one game-wide component of the shell. It fixes the frame rate and time scale when it wakes,
/// logs level starts and completions, and remembers whether analytics were initialised in this run.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "shell/settings/game_settings.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

class GameManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<GameManager>& type) { type.Inject(&GameManager::Construct); }

  void Construct(Injection::SignalBus& signalBus, GameSettings& gameSettings);

  /// Set by the first level driver of the run, which lives as long as the project does.
  bool AnalyticsInitialized() const { return _analyticsInitialized; }
  void SetAnalyticsInitialized(bool initialized) { _analyticsInitialized = initialized; }
  const Engine::Ref<GameSettings>& GetGameSettings() const { return _gameSettings; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelStart(const GameSignals::LevelStartSignal& signal);
  void OnLevelComplete(const GameSignals::LevelCompleteSignal& signal);

  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<GameSettings> _gameSettings;
  bool _analyticsInitialized = false;
};

}  // namespace Ostwick
