/*
 * Passes the analytics manager's reports on to the game-analytics wrapper. The constructor
 * subscribes one handler to each of four events, and each handler turns its report into a single
 * progression or design event. Consent decides in Initialize whether the wrapper is started, or
 * the subscriptions are dropped and the handlers switched off by _isDisabled, which nothing here
 * sets back.
 */
#include "framework/analytics/providers/game_analytics_provider.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace Vexmoor::Analytics {

namespace {
/// The score truncated toward zero. A float past the range of int has no int of its own (converting it is undefined):
/// it is held at the nearer end, and one that is not a number counts as 0.
int ScoreOf(float score) {
  // Tested first because every ordering comparison with a NaN is false: it would pass both bounds
  // below and reach the cast.
  if (std::isnan(score)) return 0;
  const double truncated = std::trunc(static_cast<double>(score));
  // Compared as double, which holds both ends of a 32-bit int exactly, where a float would round
  // 2147483647 up to 2147483648. So 12.9 gives 12, -3.7 gives -3, and 3e9 is held at 2147483647.
  if (truncated <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (truncated >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(truncated);
}
}  // namespace

GameAnalyticsProvider::GameAnalyticsProvider(AnalyticsManager& analyticsManager,
                                             Engine::Ref<IGameAnalyticsWrapper> gameAnalyticsWrapper,
                                             bool loggingEnabled)
    : _gameAnalyticsWrapper(std::move(gameAnalyticsWrapper)),
      _analyticsManager(analyticsManager),
      _loggingEnabled(loggingEnabled) {
  RegisterEvents();
}

void GameAnalyticsProvider::Initialize(bool consent, std::string_view customUserId) {
  if (consent) {
    _gameAnalyticsWrapper->Initialize(customUserId);
    if (_loggingEnabled) Engine::Log::Info("{}GameAnalytics Initialized", nameTag);
    return;
  }
  // The handlers are public and can be called without an event, so the flag silences them even
  // then; removing the subscriptions alone would not.
  _isDisabled = true;
  UnregisterEvents();
}

void GameAnalyticsProvider::RegisterEvents() {
  AnalyticsManager& manager = *_analyticsManager;
  // Each handle is kept because UnregisterEvents needs it to end that subscription.
  _gameStartedSubscription =
      manager.OnGameStartedEvent().Add(*this, [this](const std::string& level) { OnGameStarted(level); });
  _gameFinishedSubscription =
      manager.OnGameFinishedEvent().Add(*this, [this](const GameFinished& finished) { OnGameFinished(finished); });
  _customEventSubscription =
      manager.OnCustomEventStream().Add(*this, [this](const std::string& name) { OnCustomEvent(name); });
  _customValueEventSubscription =
      manager.OnCustomValueEvent().Add(*this, [this](const CustomValueEvent& event) { OnCustomEvent(event); });
}

void GameAnalyticsProvider::UnregisterEvents() {
  _gameStartedSubscription.Remove();
  _gameFinishedSubscription.Remove();
  _customEventSubscription.Remove();
  _customValueEventSubscription.Remove();
}

void GameAnalyticsProvider::OnGameStarted(const std::string& levelNumber) {
  if (_isDisabled) return;
  if (_loggingEnabled) Engine::Log::Info("{}Sending event GameStarted", nameTag);
  _gameAnalyticsWrapper->SendProgressEvent(GAProgression::Start, levelNumber);
}

void GameAnalyticsProvider::OnGameFinished(const GameFinished& parameters) {
  if (_isDisabled) return;
  if (_loggingEnabled) Engine::Log::Info("{}Sending event GameFinished", nameTag);
  // A missing score stays missing instead of becoming 0, so the two can be told apart; 1250.75 is
  // sent as 1250.
  const std::optional<int> score = parameters.score ? std::optional<int>(ScoreOf(*parameters.score)) : std::nullopt;
  _gameAnalyticsWrapper->SendProgressEvent(parameters.completed ? GAProgression::Complete : GAProgression::Fail,
                                           parameters.levelNumber, score);
}

void GameAnalyticsProvider::OnCustomEvent(const std::string& eventName) {
  if (_isDisabled) return;
  if (_loggingEnabled) Engine::Log::Info("{}Sending event {}", nameTag, eventName);
  _gameAnalyticsWrapper->SendDesignEvent(eventName);
}

void GameAnalyticsProvider::OnCustomEvent(const CustomValueEvent& parameters) {
  if (_isDisabled) return;
  if (_loggingEnabled) Engine::Log::Info("{}Sending event {}", nameTag, parameters.eventName);
  _gameAnalyticsWrapper->SendDesignEvent(parameters.eventName, parameters.eventValue);
}

}  // namespace Vexmoor::Analytics
