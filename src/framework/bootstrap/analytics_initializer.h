#pragma once
/// AnalyticsInitializer: initialises the analytics manager once per run and says when that has happened.
#include <string_view>

#include "engine/scene/component.h"
#include "framework/analytics/analytics_manager.h"
#include "modules/reactive/reactive_property.h"

namespace Vexmoor::Analytics::Bootstrap {

class AnalyticsInitializer final : public Engine::Component {
 public:
  static void Describe(Engine::Type<AnalyticsInitializer>& type) {
    type.Inject(&AnalyticsInitializer::_analyticsManager);
  }

  /// Does nothing once it has run.
  void InitializeSDKs(bool consentGiven, std::string_view userId);
  /// False, then true once the manager is initialised; told at once on subscription.
  Reactive::Observable<bool> Initialized() const { return _initialized.AsObservable(); }

 private:
  Engine::Ref<AnalyticsManager> _analyticsManager;
  Reactive::ReactiveProperty<bool> _initialized{false};
};

}  // namespace Vexmoor::Analytics::Bootstrap
