#pragma once
/// DebugPanelOptions: the framework's entries in the debug options panel: test analytics reports, the version and
/// build number, and wiping the save store. One per Application: its class-wide operations work on the one of the
/// Application alive now.
#include <string>

#include "engine/core/ref.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/save/save_system.h"

namespace Engine {
class Application;
}

namespace Vexmoor {

class DebugPanelOptions final : public Engine::Object {
 public:
  static constexpr std::string_view analyticsCategory = "Analytics Utils";
  static constexpr std::string_view frameworkCategory = "Framework Lite Utils";

  /// Adds the entries to the application's debug options panel.
  explicit DebugPanelOptions(Engine::Application& app);

  /// Keeps the manager that the analytics entries report to; until then they report nothing and warn.
  static void AddAnalyticsDependencies(Analytics::AnalyticsManager& analyticsManager);
  /// Keeps the store that RemoveAllSavedData wipes; until then it asks the service locator.
  static void AddFrameworkLiteDependencies(Lite::Utils::ISaveSystem& saveSystem);

  void SendGameStartEvent();
  void SendGameCompletedEvent();
  void SendGameFailedEvent();
  void SendCustomEvent();
  void SendCustomEventWithValue();
  std::string VersionNumber() const;
  int BuildNumber() const;
  void RemoveAllSavedData();

 private:
  static DebugPanelOptions& Current();
  Analytics::AnalyticsManager* Manager();

  Engine::Application* _app;  // owns this service
  Engine::Ref<Analytics::AnalyticsManager> _analyticsManager;
  Engine::Ref<Lite::Utils::ISaveSystem> _saveSystem;
};

}  // namespace Vexmoor
