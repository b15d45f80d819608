/*
 * Starts the Appsflyer service from the injected settings and the user id.
 */
#include "framework/analytics/wrappers/appsflyer_wrapper.h"

#include "framework/analytics/sdk/appsflyer_sdk.h"
#include "framework/services/container_application.h"

namespace Vexmoor::Analytics {

AppsflyerWrapper::AppsflyerWrapper(Injection::Resolver& resolver)
    : AppsflyerWrapper(Lite::Utils::ApplicationOf(resolver.GetContainer()), resolver.Get<AnalyticsSettings>()) {}

void AppsflyerWrapper::Initialize(std::string_view customUserId) {
  auto& service = _app->Service<Sdk::AppsflyerSdk>();
  // Debug mode and the user id are set before InitSdk, and StartSdk comes last, so the service
  // starts with them already in place.
  service.SetIsDebug(_analyticsSettings->LoggingEnabled());
  service.SetCustomerUserId(customUserId);
  service.InitSdk(_analyticsSettings->AppsflyerDevKey(), _analyticsSettings->ItunesAppId());
  service.StartSdk();
}

}  // namespace Vexmoor::Analytics
