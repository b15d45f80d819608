/*
 * Turns gameplay reports into events on the manager's streams, at once or by way of the
 * application's queue. Each reporting method packs its arguments into a closure and hands it to
 * Report, which runs it if the providers are started and consent stands, and stores it otherwise.
 * GiveConsent drains the queue; the stored closures raise the streams directly and do not pass
 * through Report again. Construction only builds the providers, so Initialize has to run before
 * Report publishes anything at once.
 */
#include "framework/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "framework/analytics/analytics_event_queue.h"
#include "framework/analytics/providers/appsflyer_provider.h"
#include "framework/analytics/providers/facebook_provider.h"
#include "framework/analytics/providers/game_analytics_provider.h"
#include "framework/analytics/providers/tenjin_provider.h"
#include "framework/services/container_application.h"

namespace Vexmoor::Analytics {

namespace {
// Only an absent level is replaced: nullopt gives "game", while a present but empty text stays
// empty.
std::string LevelText(const std::optional<std::string>& levelNumber) {
  return levelNumber.value_or(std::string(AnalyticsManager::noGameLevel));
}
}  // namespace

AnalyticsManager::AnalyticsManager(Engine::Application& app, const Engine::Ref<AnalyticsSettings>& analyticsSettings,
                                   Engine::Ref<IGameAnalyticsWrapper> gameAnalyticsWrapper,
                                   Engine::Ref<IFacebookWrapper> facebookWrapper,
                                   Engine::Ref<ITenjinWrapper> tenjinWrapper,
                                   Engine::Ref<IAppsflyerWrapper> appsflyerWrapper)
    : _app(&app), _loggingEnabled(analyticsSettings->LoggingEnabled()) {
  // The order of these insertions is the order in which Initialize starts the providers.
  _analyticsProviders.push_back(std::make_unique<FacebookProvider>(std::move(facebookWrapper), _loggingEnabled));
  _analyticsProviders.push_back(std::make_unique<TenjinProvider>(std::move(tenjinWrapper), _loggingEnabled));
  _analyticsProviders.push_back(std::make_unique<AppsflyerProvider>(std::move(appsflyerWrapper), _loggingEnabled));
  // Both Android keys must be set. A key of "ignore" comes back empty, so the default settings
  // give three providers and no GameAnalyticsProvider.
  if (!analyticsSettings->GetGameKey(Engine::Platform::Android).empty() &&
      !analyticsSettings->GetSecretKey(Engine::Platform::Android).empty()) {
    // The streams are already constructed when *this is handed over. The provider list is declared
    // after them, so the providers are destroyed while the streams still exist.
    _analyticsProviders.push_back(
        std::make_unique<GameAnalyticsProvider>(*this, std::move(gameAnalyticsWrapper), _loggingEnabled));
  }
}

AnalyticsManager::AnalyticsManager(Injection::Resolver& resolver)
    : AnalyticsManager(Lite::Utils::ApplicationOf(resolver.GetContainer()), resolver.Get<AnalyticsSettings>(),
                       resolver.Get<IGameAnalyticsWrapper>(), resolver.Get<IFacebookWrapper>(),
                       resolver.Get<ITenjinWrapper>(), resolver.Get<IAppsflyerWrapper>()) {}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize(bool consentGiven, std::string_view customUserId) {
  // A repeated call changes nothing, not even consent; after WithdrawConsent it is GiveConsent
  // that resumes publishing.
  if (_providersInitialized) return;
  for (const auto& provider : _analyticsProviders) provider->Initialize(consentGiven, customUserId);
  // Set before GiveConsent, so that a report made by a subscriber while the queue drains is
  // published directly.
  _providersInitialized = true;
  if (_loggingEnabled) {
    // Counted here because GiveConsent empties the queue.
    Engine::Log::Info("VEXMOOR ANALYTICS: Tracking pending events: {}", _app->Service<AnalyticsEventQueue>().Count());
  }
  GiveConsent();
}

void AnalyticsManager::GiveConsent() {
  _consent = true;
  // The queue is shared by the application's managers, so this also releases reports that another
  // manager stored, each on that manager's own streams.
  auto& queue = _app->Service<AnalyticsEventQueue>();
  while (auto report = queue.Dequeue()) report->Send();
}

void AnalyticsManager::WithdrawConsent() { _consent = false; }

void AnalyticsManager::Report(std::string_view queuedName, std::function<void(AnalyticsManager&)> publish) {
  if (_providersInitialized && _consent) {
    publish(*this);
    return;
  }
  // A report keeps to the manager that received it, and goes nowhere once that manager is gone.
  _app->Service<AnalyticsEventQueue>().Enqueue(
      QueuedEventWrapper([manager = Engine::Ref<AnalyticsManager>(*this), publish = std::move(publish)] {
        if (AnalyticsManager* alive = manager.Get()) publish(*alive);
      }));
  if (_loggingEnabled) Engine::Log::Info("VEXMOOR ANALYTICS: Providers not initialized. Queuing event {}", queuedName);
}

void AnalyticsManager::OnGameStarted(std::optional<std::string> levelNumber) {
  Report("GameStarted", [levelNumber = std::move(levelNumber)](AnalyticsManager& manager) {
    // The text is a temporary that lives until Raise returns, so a subscriber that keeps it must
    // copy it.
    manager._onGameStartedEvent.Raise(LevelText(levelNumber));
  });
}

void AnalyticsManager::OnGameCompleted(std::optional<std::string> levelNumber) {
  Report("GameFinished", [levelNumber = std::move(levelNumber)](AnalyticsManager& manager) {
    // Completed and failed levels share one stream and differ in the flag; nullopt means no score
    // was given, which is distinct from a score of 0.
    manager._onGameFinishedEvent.Raise(GameFinished{LevelText(levelNumber), true, std::nullopt});
  });
}

void AnalyticsManager::OnGameCompleted(float score, std::optional<std::string> levelNumber) {
  Report("GameFinished", [score, levelNumber = std::move(levelNumber)](AnalyticsManager& manager) {
    manager._onGameFinishedEvent.Raise(GameFinished{LevelText(levelNumber), true, score});
  });
}

void AnalyticsManager::OnGameFailed(std::optional<std::string> levelNumber) {
  Report("GameFinished", [levelNumber = std::move(levelNumber)](AnalyticsManager& manager) {
    manager._onGameFinishedEvent.Raise(GameFinished{LevelText(levelNumber), false, std::nullopt});
  });
}

void AnalyticsManager::OnGameFailed(float score, std::optional<std::string> levelNumber) {
  Report("GameFinished", [score, levelNumber = std::move(levelNumber)](AnalyticsManager& manager) {
    manager._onGameFinishedEvent.Raise(GameFinished{LevelText(levelNumber), false, score});
  });
}

void AnalyticsManager::OnCustomEvent(std::string eventName) {
  // Copied first because eventName is moved into the closure, while Report still needs the name
  // for its log line.
  const std::string queuedName = eventName;
  Report(queuedName,
         [eventName = std::move(eventName)](AnalyticsManager& manager) { manager._onCustomEvent.Raise(eventName); });
}

void AnalyticsManager::OnCustomEvent(std::string eventName, float eventValue) {
  const std::string queuedName = eventName;
  Report(queuedName, [eventName = std::move(eventName), eventValue](AnalyticsManager& manager) {
    manager._onCustomValueEvent.Raise(CustomValueEvent{eventName, eventValue});
  });
}

}  // namespace Vexmoor::Analytics
