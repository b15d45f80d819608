/*
 * Passes both injected references to static methods of DebugPanelOptions, which store them in the
 * current application's instance, so the options themselves need no injection.
 */
#include "framework/debug/debug_panel_dependencies.h"

#include "framework/debug/debug_panel_options.h"

namespace Vexmoor {

void DebugPanelDependencies::Construct(const Engine::Ref<Analytics::AnalyticsManager>& analyticsManager,
                                       const Engine::Ref<Lite::Utils::ISaveSystem>& saveSystem) {
  DebugPanelOptions::AddAnalyticsDependencies(*analyticsManager);
  DebugPanelOptions::AddFrameworkLiteDependencies(*saveSystem);
}

}  // namespace Vexmoor
