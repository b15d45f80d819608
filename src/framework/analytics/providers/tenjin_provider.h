#pragma once
/// TenjinProvider: starts the install-attribution service that is opted in or out by consent, whatever the consent.
#include <string_view>

#include "engine/core/log.h"
#include "framework/analytics/analytics_provider.h"
#include "framework/analytics/wrappers/tenjin_wrapper.h"

namespace Vexmoor::Analytics {

class TenjinProvider final : public IAnalyticsProvider {
 public:
  static constexpr std::string_view nameTag = "VEXMOOR ANALYTICS | [TenjinProvider]: ";

  TenjinProvider(Engine::Ref<ITenjinWrapper> tenjinWrapper, bool loggingEnabled)
      : _tenjinWrapper(std::move(tenjinWrapper)), _loggingEnabled(loggingEnabled) {}

  void Initialize(bool consent, std::string_view /*customUserId*/) override {
    _tenjinWrapper->Initialize(consent);
    if (_loggingEnabled) Engine::Log::Info("{}Tenjin Initialized", nameTag);
  }

 private:
  Engine::Ref<ITenjinWrapper> _tenjinWrapper;
  bool _loggingEnabled;
};

}  // namespace Vexmoor::Analytics
