/*
 * Notes its calls in the ServiceCallLog and remembers that Init has run.
 */
#include "framework/analytics/sdk/facebook_sdk.h"

#include "framework/analytics/sdk/service_call_log.h"

namespace Vexmoor::Analytics::Sdk {

namespace {
constexpr std::string_view service = "Facebook";
}

void FacebookSdk::Init(const std::function<void()>& onInitComplete) {
  _app->Service<ServiceCallLog>().Note(service, "Init");
  // Set before the callback, since FacebookWrapper's callback asks IsInitialized to decide whether
  // to activate.
  _initialized = true;
  if (onInitComplete) onInitComplete();
}

void FacebookSdk::ActivateApp() { _app->Service<ServiceCallLog>().Note(service, "ActivateApp"); }

}  // namespace Vexmoor::Analytics::Sdk
