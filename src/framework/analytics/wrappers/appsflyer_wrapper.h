#pragma once
/// IAppsflyerWrapper: the thin layer over the install-attribution service that is started with the user id;
/// AppsflyerWrapper is the one over our stand-in.
#include <string_view>

#include "engine/scene/application.h"
#include "framework/analytics/analytics_settings.h"
#include "modules/injection/resolver.h"

namespace Vexmoor::Analytics {

class IAppsflyerWrapper {
 public:
  virtual ~IAppsflyerWrapper() = default;
  virtual void Initialize(std::string_view customUserId) = 0;
};

class AppsflyerWrapper final : public Engine::Object, public IAppsflyerWrapper {
 public:
  AppsflyerWrapper(Engine::Application& app, Engine::Ref<AnalyticsSettings> analyticsSettings)
      : _app(&app), _analyticsSettings(std::move(analyticsSettings)) {}
  explicit AppsflyerWrapper(Injection::Resolver& resolver);

  /// Starts the service for the user id with the settings' developer key.
  void Initialize(std::string_view customUserId) override;

 private:
  Engine::Application* _app;  // outlives the container that owns this
  Engine::Ref<AnalyticsSettings> _analyticsSettings;
};

}  // namespace Vexmoor::Analytics
