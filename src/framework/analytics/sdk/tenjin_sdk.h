#pragma once
/// TenjinSdk: our stand-in for the outside install-attribution service that is opted in or out by consent and then
/// connected; each call is noted in the ServiceCallLog, without the key the instance was asked for with.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/application.h"

namespace Vexmoor::Analytics::Sdk {

enum class AppStoreType { Unspecified, GooglePlay, AmazonStore };

/// The service's instance for one key.
class TenjinInstance final : public Engine::Object {
 public:
  TenjinInstance(Engine::Application& app, std::string apiKey) : _app(&app), _apiKey(std::move(apiKey)) {}

  const std::string& ApiKey() const { return _apiKey; }
  void OptIn();
  void OptOut();
  void SetAppStoreType(AppStoreType type);
  void Connect();
  void UpdateConversionValue(int value);
  void SendEvent(std::string_view eventName);

 private:
  void Note(std::string_view call, Engine::Value arguments = Engine::Value::Object()) const;

  Engine::Application* _app;  // owns the service that owns this
  std::string _apiKey;
};

class TenjinSdk final : public Engine::Object {
 public:
  explicit TenjinSdk(Engine::Application& app) : _app(&app) {}

  /// The instance for apiKey, made on first use and kept for the life of the service.
  TenjinInstance& GetInstance(std::string_view apiKey);

 private:
  Engine::Application* _app;  // owns this service
  std::vector<std::unique_ptr<TenjinInstance>> _instances;
};

}  // namespace Vexmoor::Analytics::Sdk
