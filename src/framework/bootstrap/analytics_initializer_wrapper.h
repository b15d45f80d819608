#pragma once
/// AnalyticsInitializerWrapper: on each load start of the boot scene's loader, initialises analytics with consent
/// and the user id, and lets the loaded scene activate once the wait has passed and analytics are ready.
#include "engine/scene/component.h"
#include "framework/bootstrap/analytics_initializer.h"
#include "framework/bootstrap/scene_loader_interface.h"

namespace Vexmoor::Analytics::Bootstrap {

class AnalyticsInitializerWrapper final : public Engine::Component {
 public:
  static void Describe(Engine::Type<AnalyticsInitializerWrapper>& type) {
    type.Inject(&AnalyticsInitializerWrapper::_sceneLoader).Inject(&AnalyticsInitializerWrapper::_analyticsInitializer);
  }

  /// Initialises with the persistent user id.
  void InitializeSDKs(bool consentGiven);

 private:
  void OnStart() override;
  void LoadStarted(const Lite::Bootstrap::SceneLoadStart& start);

  Engine::Ref<Lite::Bootstrap::ISceneLoader> _sceneLoader;
  Engine::Ref<AnalyticsInitializer> _analyticsInitializer;
};

}  // namespace Vexmoor::Analytics::Bootstrap
