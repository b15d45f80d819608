/*
 * Adapts the Appsflyer wrapper to the manager's provider interface; construction only stores the
 * wrapper and the logging switch, and the service starts when Initialize is called.
 */
#pragma once
/// AppsflyerProvider: starts the install-attribution service that takes the user id, whatever the consent.
#include <string_view>

#include "engine/core/log.h"
#include "framework/analytics/analytics_provider.h"
#include "framework/analytics/wrappers/appsflyer_wrapper.h"

namespace Vexmoor::Analytics {

class AppsflyerProvider final : public IAnalyticsProvider {
 public:
  static constexpr std::string_view nameTag = "VEXMOOR ANALYTICS | [AppsflyerProvider]: ";

  AppsflyerProvider(Engine::Ref<IAppsflyerWrapper> appsflyerWrapper, bool loggingEnabled)
      : _appsflyerWrapper(std::move(appsflyerWrapper)), _loggingEnabled(loggingEnabled) {}

  void Initialize(bool /*consent*/, std::string_view customUserId) override {
    // The id is passed on unchanged, even when empty, and this class keeps no copy of the view.
    _appsflyerWrapper->Initialize(customUserId);
    if (_loggingEnabled) Engine::Log::Info("{}Appsflyer Initialized", nameTag);
  }

 private:
  Engine::Ref<IAppsflyerWrapper> _appsflyerWrapper;
  bool _loggingEnabled;
};

}  // namespace Vexmoor::Analytics
