#pragma once
/// BootInitAnalytics: an analytics sample that initialises analytics with consent and the persistent user id when
/// its scene starts, without waiting for a scene load.
#include "engine/scene/component.h"
#include "framework/bootstrap/analytics_initializer.h"

namespace Vexmoor::Analytics::Samples {

class BootInitAnalytics final : public Engine::Component {
 public:
  static void Describe(Engine::Type<BootInitAnalytics>& type) {
    type.Inject(&BootInitAnalytics::_analyticsInitializer);
  }

 private:
  void OnStart() override;

  Engine::Ref<Bootstrap::AnalyticsInitializer> _analyticsInitializer;
};

}  // namespace Vexmoor::Analytics::Samples
