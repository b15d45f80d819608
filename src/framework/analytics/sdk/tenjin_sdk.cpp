/*
 * Keeps one TenjinInstance per key and notes what is done with it. TenjinSdk hands out the
 * instance, and the instance's calls go through its private Note, which adds the service name and
 * passes them to the ServiceCallLog. The instances share that log, and their lines do not tell
 * which key they belong to.
 */
#include "framework/analytics/sdk/tenjin_sdk.h"

#include "framework/analytics/sdk/service_call_log.h"

namespace Vexmoor::Analytics::Sdk {

namespace {
constexpr std::string_view service = "Tenjin";

std::string_view StoreName(AppStoreType type) {
  switch (type) {
    case AppStoreType::GooglePlay: return "GooglePlay";
    case AppStoreType::AmazonStore: return "AmazonStore";
    case AppStoreType::Unspecified: break;
  }
  return "Unspecified";
}
}  // namespace

TenjinInstance& TenjinSdk::GetInstance(std::string_view apiKey) {
  // Noted on every request, also when the instance already exists, so these lines count requests
  // and not instances.
  _app->Service<ServiceCallLog>().Note(service, "GetInstance");
  for (auto& instance : _instances) {
    if (instance->ApiKey() == apiKey) return *instance;
  }
  // The vector holds pointers, so a reference handed out earlier stays valid when the vector
  // grows.
  return *_instances.emplace_back(std::make_unique<TenjinInstance>(*_app, std::string(apiKey)));
}

void TenjinInstance::Note(std::string_view call, Engine::Value arguments) const {
  _app->Service<ServiceCallLog>().Note(service, call, std::move(arguments));
}

void TenjinInstance::OptIn() { Note("OptIn"); }

void TenjinInstance::OptOut() { Note("OptOut"); }

void TenjinInstance::SetAppStoreType(AppStoreType type) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["appStore"] = StoreName(type);
  Note("SetAppStoreType", std::move(arguments));
}

void TenjinInstance::Connect() { Note("Connect"); }

void TenjinInstance::UpdateConversionValue(int value) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["value"] = value;
  Note("UpdateConversionValue", std::move(arguments));
}

void TenjinInstance::SendEvent(std::string_view eventName) {
  Engine::Value arguments = Engine::Value::Object();
  arguments["eventName"] = eventName;
  Note("SendEvent", std::move(arguments));
}

}  // namespace Vexmoor::Analytics::Sdk
