/*
 * Hands each call to the ServiceCallLog under one shared service name, with its arguments by name
 * where it has any. It keeps no state between calls, so the order of calls is the caller's to
 * keep.
 */
#include "framework/analytics/sdk/appsflyer_sdk.h"

#include "framework/analytics/sdk/service_call_log.h"

namespace Vexmoor::Analytics::Sdk {

namespace {
constexpr std::string_view service = "Appsflyer";
}

void AppsflyerSdk::SetIsDebug(bool debug) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["debug"] = debug;
  _app->Service<ServiceCallLog>().Note(service, "SetIsDebug", std::move(arguments));
}

void AppsflyerSdk::SetCustomerUserId(std::string_view customerUserId) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["customerUserId"] = customerUserId;
  _app->Service<ServiceCallLog>().Note(service, "SetCustomerUserId", std::move(arguments));
}

void AppsflyerSdk::InitSdk(std::string_view /*devKey*/, const std::optional<std::string>& appId) {
  Engine::Value arguments = Engine::Value::Object();
  // The member is set even without an app id, then holding a default Value, so the arguments have
  // the same members either way.
  arguments["appId"] = appId ? Engine::Value(*appId) : Engine::Value();
  _app->Service<ServiceCallLog>().Note(service, "InitSdk", std::move(arguments));
}

void AppsflyerSdk::StartSdk() { _app->Service<ServiceCallLog>().Note(service, "StartSdk"); }

}  // namespace Vexmoor::Analytics::Sdk
