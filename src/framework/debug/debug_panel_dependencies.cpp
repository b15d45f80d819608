#include "framework/debug/debug_panel_dependencies.h"

#include "framework/debug/debug_panel_options.h"

namespace Vexmoor {

void DebugPanelDependencies::Construct(Engine::Ref<Analytics::AnalyticsManager> analyticsManager,
                                       Engine::Ref<Lite::Utils::ISaveSystem> saveSystem) {
  DebugPanelOptions::AddAnalyticsDependencies(*analyticsManager);
  DebugPanelOptions::AddFrameworkLiteDependencies(*saveSystem);
}

}  // namespace Vexmoor
