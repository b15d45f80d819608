#pragma once
/// GameAnalyticsProvider: turns the analytics manager's reports into progression and design events of the
/// game-analytics service. It listens from its making, and stops for good when initialised without consent.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/analytics_provider.h"
#include "framework/analytics/wrappers/game_analytics_wrapper.h"

namespace Vexmoor::Analytics {

class GameAnalyticsProvider final : public Engine::Object, public IAnalyticsProvider {
 public:
  static constexpr std::string_view nameTag = "VEXMOOR ANALYTICS | [GameAnalyticsProvider]: ";

  GameAnalyticsProvider(AnalyticsManager& analyticsManager, Engine::Ref<IGameAnalyticsWrapper> gameAnalyticsWrapper,
                        bool loggingEnabled);

  void Initialize(bool consent, std::string_view customUserId) override;

  void RegisterEvents();
  void UnregisterEvents();

  void OnGameStarted(const std::string& levelNumber);
  void OnGameFinished(const GameFinished& parameters);
  void OnCustomEvent(const std::string& eventName);
  void OnCustomEvent(const CustomValueEvent& parameters);

 private:
  Engine::Ref<IGameAnalyticsWrapper> _gameAnalyticsWrapper;
  Engine::Ref<AnalyticsManager> _analyticsManager;
  Engine::EventHandle _gameStartedSubscription;
  Engine::EventHandle _gameFinishedSubscription;
  Engine::EventHandle _customEventSubscription;
  Engine::EventHandle _customValueEventSubscription;
  bool _isDisabled = false;
  bool _loggingEnabled;
};

}  // namespace Vexmoor::Analytics
