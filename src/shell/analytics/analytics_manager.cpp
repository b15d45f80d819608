/*
 * Forwards level events to the injected analytics object, each behind the same check of the
 * settings. The settings are an optional injection, so every event has to allow for their absence.
 */
#include "shell/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/analytics/analytics_manager.h"

namespace Ostwick {

void AnalyticsManager::Describe(Engine::Type<AnalyticsManager>& type) {
  type.InjectOptional(&AnalyticsManager::_gameSettings).Inject(&AnalyticsManager::_analytics);
}

// The settings are tested first, so a missing asset reads as off and is not dereferenced.
bool AnalyticsManager::Enabled() const { return _gameSettings && _gameSettings->moduleSettings.enableAnalytics; }

void AnalyticsManager::Initialize() {
  if (!_gameSettings) Engine::Log::Error("_gameSettings is null");
}

// Loading alone is not reported; a level counts from its start.
void AnalyticsManager::LevelLoaded(int /*level*/) {}

void AnalyticsManager::LevelStarted(int level) {
  if (Enabled()) _analytics->OnGameStarted(fmt::format("{}", level));
}

void AnalyticsManager::LevelComplete(int level, int /*score*/) {
  if (Enabled()) _analytics->OnGameCompleted(fmt::format("{}", level));
}

void AnalyticsManager::LevelFail(int level, int /*score*/) {
  if (Enabled()) _analytics->OnGameFailed(fmt::format("{}", level));
}

}  // namespace Ostwick
