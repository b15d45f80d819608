/*
 * Puts the game-analytics service in play and forwards events to it. Initialize first makes sure
 * an object with a GameAnalyticsBehaviour exists in some scene, then gives the service the user id
 * and starts it. The two Send methods keep no state and pass their arguments straight on, with
 * only the status converted.
 */
#include "framework/analytics/wrappers/game_analytics_wrapper.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "framework/analytics/sdk/game_analytics_sdk.h"
#include "framework/services/container_application.h"

namespace Vexmoor::Analytics {

namespace {

// The persistent scene is searched last, and the first active and enabled behaviour wins; null
// means there is none.
Sdk::GameAnalyticsBehaviour* FindActiveBehaviour(Engine::Application& app) {
  std::vector<Engine::Scene*> scenes = app.Scenes().Scenes();
  scenes.push_back(&app.PersistentScene());
  for (Engine::Scene* scene : scenes) {
    for (Engine::SceneObject* root : scene->RootObjects()) {
      for (auto* behaviour : root->GetComponentsInChildren<Sdk::GameAnalyticsBehaviour>()) {
        if (behaviour->IsActiveAndEnabled()) return behaviour;
      }
    }
  }
  return nullptr;
}

}  // namespace

GameAnalyticsWrapper::GameAnalyticsWrapper(Injection::Resolver& resolver)
    : GameAnalyticsWrapper(Lite::Utils::ApplicationOf(resolver.GetContainer())) {}

void GameAnalyticsWrapper::Initialize(std::string_view customUserId) {
  constexpr std::string_view objectName = "GameAnalytics";
  // A behaviour that is inactive or disabled is not found, so a new object is made beside it.
  if (Sdk::GameAnalyticsBehaviour* found = FindActiveBehaviour(*_app)) {
    found->GetSceneObject().SetName(std::string(objectName));
  } else {
    // In the scene that survives loads, as the service keeps its object for the whole run.
    Engine::SceneObject& object = _app->PersistentScene().CreateObject(std::string(objectName));
    object.AddComponent<Sdk::GameAnalyticsBehaviour>();
    object.SetActive(true);
  }
  auto& service = _app->Service<Sdk::GameAnalyticsSdk>();
  service.SetCustomId(customUserId);
  service.Initialize();
}

void GameAnalyticsWrapper::SendProgressEvent(GAProgression status, std::string_view progress,
                                             std::optional<int> score) {
  // The cast goes by number, so GAProgression must number its statuses as GAProgressionStatus
  // does: Start 1, Complete 2, Fail 3.
  _app->Service<Sdk::GameAnalyticsSdk>().NewProgressionEvent(static_cast<Sdk::GAProgressionStatus>(status), progress,
                                                             score);
}

void GameAnalyticsWrapper::SendDesignEvent(std::string_view eventName, std::optional<float> eventValue) {
  _app->Service<Sdk::GameAnalyticsSdk>().NewDesignEvent(eventName, eventValue);
}

}  // namespace Vexmoor::Analytics
