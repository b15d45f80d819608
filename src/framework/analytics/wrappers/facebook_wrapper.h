#pragma once
/// IFacebookWrapper: the thin layer over the social network's app-events service; FacebookWrapper is the one over
/// our stand-in.
#include "engine/scene/application.h"
#include "framework/analytics/analytics_settings.h"
#include "modules/injection/resolver.h"

namespace Vexmoor::Analytics {

class IFacebookWrapper {
 public:
  virtual ~IFacebookWrapper() = default;
  virtual void Initialize() = 0;
};

class FacebookWrapper final : public Engine::Object, public IFacebookWrapper {
 public:
  FacebookWrapper(Engine::Application& app, Engine::Ref<AnalyticsSettings> analyticsSettings)
      : _app(&app), _analyticsSettings(std::move(analyticsSettings)) {}
  explicit FacebookWrapper(Injection::Resolver& resolver);

  /// Tells the service the app was activated, initialising it first when it is not yet.
  void Initialize() override;

 private:
  void InitCallback();

  Engine::Application* _app;  // outlives the container that owns this
  Engine::Ref<AnalyticsSettings> _analyticsSettings;
};

}  // namespace Vexmoor::Analytics
