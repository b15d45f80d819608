#pragma once
/// GameAnalyticsSdk: our stand-in for the outside game-analytics service, which receives progression and design
/// events; it notes each call in the ServiceCallLog. GameAnalyticsBehaviour is its object in a scene.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace Vexmoor::Analytics::Sdk {

/// The service's own progression statuses.
enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class GameAnalyticsSdk final : public Engine::Object {
 public:
  explicit GameAnalyticsSdk(Engine::Application& app) : _app(&app) {}

  void SetCustomId(std::string_view customId);
  void Initialize();
  void NewProgressionEvent(GAProgressionStatus status, std::string_view progression,
                           std::optional<int> score = std::nullopt);
  void NewDesignEvent(std::string_view eventName, std::optional<float> eventValue = std::nullopt);

 private:
  Engine::Application* _app;  // owns this service
};

/// Marks the service's object in a scene; the service looks for it when it starts.
class GameAnalyticsBehaviour final : public Engine::Component {};

}  // namespace Vexmoor::Analytics::Sdk
