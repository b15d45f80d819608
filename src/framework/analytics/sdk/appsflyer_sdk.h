#pragma once
/// AppsflyerSdk: our stand-in for the outside install-attribution service that is started with the user id and a
/// developer key; each call is noted in the ServiceCallLog, without the key.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/application.h"

namespace Vexmoor::Analytics::Sdk {

class AppsflyerSdk final : public Engine::Object {
 public:
  explicit AppsflyerSdk(Engine::Application& app) : _app(&app) {}

  void SetIsDebug(bool debug);
  void SetCustomerUserId(std::string_view customerUserId);
  void InitSdk(std::string_view devKey, const std::optional<std::string>& appId);
  void StartSdk();

 private:
  Engine::Application* _app;  // owns this service
};

}  // namespace Vexmoor::Analytics::Sdk
