/*
 * Registers the panel's entries and carries them out on objects that arrive later. The constructor
 * only adds callbacks, so the entries exist before the manager or the store is known. The static
 * setters fill in those references on the current application's instance, and each action checks
 * its reference when it runs.
 */
#include "framework/debug/debug_panel_options.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "framework/services/build_number_container.h"
#include "framework/services/service_locator.h"
#include "modules/debug_panel/option_registry.h"

namespace Vexmoor {

DebugPanelOptions::DebugPanelOptions(Engine::Application& app) : _app(&app) {
  app.Service<DebugPanel::OptionRegistry>().Add(*this, [this](DebugPanel::OptionList& list) {
    // The constants are string_views, which do not turn into std::string by themselves, so each is
    // converted once for the entries below.
    const std::string analytics(analyticsCategory);
    const std::string framework(frameworkCategory);
    list.AddAction("SendGameStartEvent", analytics, 2, [this] { SendGameStartEvent(); });
    list.AddAction("SendGameCompletedEvent", analytics, 2, [this] { SendGameCompletedEvent(); });
    list.AddAction("SendGameFailedEvent", analytics, 2, [this] { SendGameFailedEvent(); });
    list.AddAction("SendCustomEvent", analytics, 2, [this] { SendCustomEvent(); });
    list.AddAction("SendCustomEventWithValue", analytics, 2, [this] { SendCustomEventWithValue(); });
    // Given as a callback, so the value is worked out when the panel asks and not while the list
    // is built.
    list.AddValue("VersionNumber", framework, 0, [this] { return VersionNumber(); });
    list.AddValue("BuildNumber", framework, 0, [this] { return std::to_string(BuildNumber()); });
    list.AddAction("RemoveAllSavedData", framework, 1, [this] { RemoveAllSavedData(); });
  });
}

// The static setters go through here, so they need a living Application.
DebugPanelOptions& DebugPanelOptions::Current() { return Engine::Application::Current().Service<DebugPanelOptions>(); }

void DebugPanelOptions::AddAnalyticsDependencies(Analytics::AnalyticsManager& analyticsManager) {
  // A later call replaces the manager kept before.
  Current()._analyticsManager = analyticsManager;
}

void DebugPanelOptions::AddFrameworkLiteDependencies(Lite::Utils::ISaveSystem& saveSystem) {
  Current()._saveSystem = Engine::Ref<Lite::Utils::ISaveSystem>(saveSystem);
}

// Returns null after warning, so each Send method below simply skips its report when there is no
// manager.
Analytics::AnalyticsManager* DebugPanelOptions::Manager() {
  Analytics::AnalyticsManager* manager = _analyticsManager.Get();
  if (manager == nullptr) Engine::Log::Warning("Analytics manager not found");
  return manager;
}

void DebugPanelOptions::SendGameStartEvent() {
  // The arguments in these Send methods are fixed test values, and the reports go through the same
  // manager as the game's own.
  if (auto* manager = Manager()) manager->OnGameStarted("0");
}

void DebugPanelOptions::SendGameCompletedEvent() {
  if (auto* manager = Manager()) manager->OnGameCompleted(100, "0");
}

void DebugPanelOptions::SendGameFailedEvent() {
  if (auto* manager = Manager()) manager->OnGameFailed("0");
}

void DebugPanelOptions::SendCustomEvent() {
  if (auto* manager = Manager()) manager->OnCustomEvent("Analytics:TestEvent");
}

void DebugPanelOptions::SendCustomEventWithValue() {
  if (auto* manager = Manager()) manager->OnCustomEvent("Analytics:TestEvent:Value", 300);
}

std::string DebugPanelOptions::VersionNumber() const { return _app->Device().Version(); }

int DebugPanelOptions::BuildNumber() const { return Lite::Utils::BuildNumberContainer::Instance(*_app)->BuildNumber(); }

void DebugPanelOptions::RemoveAllSavedData() {
  // The service locator is asked only while no store is held; one found there is kept for later
  // calls.
  if (!_saveSystem) {
    Engine::Ref<Lite::Utils::ISaveSystem> found;
    Lite::AntiPattern::ServiceLocator::Instance().TryGetService<Lite::Utils::ISaveSystem>(found);
    _saveSystem = found;
    // Success is judged by the reference itself: if it is still empty after the lookup, nothing is
    // wiped.
    if (!_saveSystem) {
      Engine::Log::Warning("Save system not found");
      return;
    }
  }
  // Takes effect at once, with no question asked first.
  _saveSystem->RemoveAllData();
}

}  // namespace Vexmoor
