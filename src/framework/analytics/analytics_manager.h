#pragma once
/// AnalyticsManager: the game's one analytics sink. It keeps every report in the application's queue until the
/// providers are initialised and consent is given, then publishes each on one of four event streams, which the
/// game-analytics provider turns into events of its service.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/application.h"
#include "framework/analytics/analytics_provider.h"
#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/wrappers/appsflyer_wrapper.h"
#include "framework/analytics/wrappers/facebook_wrapper.h"
#include "framework/analytics/wrappers/game_analytics_wrapper.h"
#include "framework/analytics/wrappers/tenjin_wrapper.h"
#include "modules/injection/resolver.h"

namespace Vexmoor::Analytics {

/// A level played to its end.
struct GameFinished {
  std::string levelNumber;
  bool completed = false;
  std::optional<float> score;
};

/// A named event with a value.
struct CustomValueEvent {
  std::string eventName;
  float eventValue = 0;
};

class AnalyticsManager final : public Engine::Object {
 public:
  /// Stands in for a missing level text.
  static constexpr std::string_view noGameLevel = "game";

  AnalyticsManager(Engine::Application& app, const Engine::Ref<AnalyticsSettings>& analyticsSettings,
                   Engine::Ref<IGameAnalyticsWrapper> gameAnalyticsWrapper,
                   Engine::Ref<IFacebookWrapper> facebookWrapper, Engine::Ref<ITenjinWrapper> tenjinWrapper,
                   Engine::Ref<IAppsflyerWrapper> appsflyerWrapper);
  explicit AnalyticsManager(Injection::Resolver& resolver);
  ~AnalyticsManager() override;

  /// Once: initialises every provider, then gives consent whatever consentGiven says (it reaches only the
  /// providers), releasing the waiting reports.
  void Initialize(bool consentGiven, std::string_view customUserId);
  /// Releases the waiting reports, oldest first; later reports are published at once once initialised.
  void GiveConsent();
  /// Reports made from now on wait until the next GiveConsent.
  void WithdrawConsent();

  // A missing level text is published as noGameLevel.
  void OnGameStarted(std::optional<std::string> levelNumber);
  void OnGameCompleted(std::optional<std::string> levelNumber);
  void OnGameCompleted(float score, std::optional<std::string> levelNumber);
  void OnGameFailed(std::optional<std::string> levelNumber);
  void OnGameFailed(float score, std::optional<std::string> levelNumber);
  void OnCustomEvent(std::string eventName);
  void OnCustomEvent(std::string eventName, float eventValue);

  // The streams, raised synchronously in subscription order; what a subscriber throws reaches the reporter.
  Engine::Event<const std::string&>& OnGameStartedEvent() { return _onGameStartedEvent; }
  Engine::Event<const GameFinished&>& OnGameFinishedEvent() { return _onGameFinishedEvent; }
  Engine::Event<const CustomValueEvent&>& OnCustomValueEvent() { return _onCustomValueEvent; }
  Engine::Event<const std::string&>& OnCustomEventStream() { return _onCustomEvent; }

 private:
  /// Runs publish now when live, else queues it after logging "Queuing event " and queuedName.
  void Report(std::string_view queuedName, std::function<void(AnalyticsManager&)> publish);

  Engine::Application* _app;  // outlives the container that owns this
  Engine::Event<const std::string&> _onGameStartedEvent;
  Engine::Event<const GameFinished&> _onGameFinishedEvent;
  Engine::Event<const CustomValueEvent&> _onCustomValueEvent;
  Engine::Event<const std::string&> _onCustomEvent;
  std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;  // in creation order
  bool _loggingEnabled;
  bool _providersInitialized = false;
  bool _consent = false;
};

}  // namespace Vexmoor::Analytics
