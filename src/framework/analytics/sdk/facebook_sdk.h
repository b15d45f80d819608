#pragma once
/// FacebookSdk: our stand-in for the outside social network's app-events service, which is only initialised and
/// told that the app was activated; it notes each call in the ServiceCallLog.
#include <functional>

#include "engine/scene/application.h"

namespace Vexmoor::Analytics::Sdk {

class FacebookSdk final : public Engine::Object {
 public:
  explicit FacebookSdk(Engine::Application& app) : _app(&app) {}

  bool IsInitialized() const { return _initialized; }
  /// Initialises the service and then calls onInitComplete.
  void Init(const std::function<void()>& onInitComplete);
  void ActivateApp();

 private:
  Engine::Application* _app;  // owns this service
  bool _initialized = false;
};

}  // namespace Vexmoor::Analytics::Sdk
