/*
 * Adapts the Facebook wrapper to the manager's provider interface, holding the wrapper unused
 * until Initialize is called with consent.
 */
#pragma once
/// FacebookProvider: starts the social network's app-events service, and only with consent.
#include <string_view>

#include "engine/core/log.h"
#include "framework/analytics/analytics_provider.h"
#include "framework/analytics/wrappers/facebook_wrapper.h"

namespace Vexmoor::Analytics {

class FacebookProvider final : public IAnalyticsProvider {
 public:
  static constexpr std::string_view nameTag = "VEXMOOR ANALYTICS | [FacebookProvider]: ";

  FacebookProvider(Engine::Ref<IFacebookWrapper> facebookWrapper, bool loggingEnabled)
      : _facebookWrapper(std::move(facebookWrapper)), _loggingEnabled(loggingEnabled) {}

  void Initialize(bool consent, std::string_view /*customUserId*/) override {
    // Leaving here skips the log line too, so "Facebook Initialized" appears only after the
    // wrapper's call has returned. The refusal itself is not stored.
    if (!consent) return;
    _facebookWrapper->Initialize();
    if (_loggingEnabled) Engine::Log::Info("{}Facebook Initialized", nameTag);
  }

 private:
  Engine::Ref<IFacebookWrapper> _facebookWrapper;
  bool _loggingEnabled;
};

}  // namespace Vexmoor::Analytics
