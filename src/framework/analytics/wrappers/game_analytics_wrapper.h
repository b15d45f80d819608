#pragma once
/// IGameAnalyticsWrapper: the thin layer over the game-analytics service that the game-analytics provider drives;
/// GameAnalyticsWrapper is the one over our stand-in.
#include <optional>
#include <string_view>

#include "engine/scene/application.h"
#include "framework/analytics/ga_progression.h"
#include "modules/injection/resolver.h"

namespace Vexmoor::Analytics {

class IGameAnalyticsWrapper {
 public:
  virtual ~IGameAnalyticsWrapper() = default;
  virtual void Initialize(std::string_view customUserId) = 0;
  virtual void SendProgressEvent(GAProgression status, std::string_view progress,
                                 std::optional<int> score = std::nullopt) = 0;
  virtual void SendDesignEvent(std::string_view eventName, std::optional<float> eventValue = std::nullopt) = 0;
};

class GameAnalyticsWrapper final : public Engine::Object, public IGameAnalyticsWrapper {
 public:
  explicit GameAnalyticsWrapper(Engine::Application& app) : _app(&app) {}
  explicit GameAnalyticsWrapper(Injection::Resolver& resolver);

  /// Makes sure the service's object is in play, named "GameAnalytics", then starts the service with the id.
  void Initialize(std::string_view customUserId) override;
  void SendProgressEvent(GAProgression status, std::string_view progress,
                         std::optional<int> score = std::nullopt) override;
  void SendDesignEvent(std::string_view eventName, std::optional<float> eventValue = std::nullopt) override;

 private:
  Engine::Application* _app;  // outlives the container that owns this
};

}  // namespace Vexmoor::Analytics
