/*
 * Initialises the Facebook service if needed, then activates the app on this and each later
 * Initialize.
 */
#include "framework/analytics/wrappers/facebook_wrapper.h"

#include "engine/core/log.h"
#include "framework/analytics/sdk/facebook_sdk.h"
#include "framework/services/container_application.h"

namespace Vexmoor::Analytics {

FacebookWrapper::FacebookWrapper(Injection::Resolver& resolver)
    : FacebookWrapper(Lite::Utils::ApplicationOf(resolver.GetContainer()), resolver.Get<AnalyticsSettings>()) {}

void FacebookWrapper::Initialize() {
  auto& service = _app->Service<Sdk::FacebookSdk>();
  if (service.IsInitialized()) {
    service.ActivateApp();
    return;
  }
  // The callback looks the wrapper up through its Ref and does nothing when Get gives null.
  // FacebookSdk calls it before Init returns, so activation has been noted by then.
  service.Init([self = Engine::Ref<FacebookWrapper>(*this)] {
    if (FacebookWrapper* alive = self.Get()) alive->InitCallback();
  });
}

void FacebookWrapper::InitCallback() {
  auto& service = _app->Service<Sdk::FacebookSdk>();
  if (service.IsInitialized()) {
    service.ActivateApp();
  } else if (_analyticsSettings->LoggingEnabled()) {
    Engine::Log::Warning("VEXMOOR ANALYTICS: Failed to Initialize the Facebook SDK");
  }
}

}  // namespace Vexmoor::Analytics
