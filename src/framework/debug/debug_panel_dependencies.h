#pragma once
/// DebugPanelDependencies: the project's hand-over of the analytics manager and the save store to the debug
/// options, as soon as the container injects it.
#include "engine/scene/component.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/save/save_system.h"

namespace Vexmoor {

class DebugPanelDependencies final : public Engine::Component {
 public:
  static void Describe(Engine::Type<DebugPanelDependencies>& type) { type.Inject(&DebugPanelDependencies::Construct); }

  void Construct(const Engine::Ref<Analytics::AnalyticsManager>& analyticsManager,
                 const Engine::Ref<Lite::Utils::ISaveSystem>& saveSystem);
};

}  // namespace Vexmoor
