#include "framework/register_types.h"

#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/idfa_authorization.h"
#include "framework/analytics/sdk/game_analytics_sdk.h"
#include "framework/bootstrap/analytics_initializer.h"
#include "framework/bootstrap/analytics_initializer_wrapper.h"
#include "framework/bootstrap/analytics_installer.h"
#include "framework/bootstrap/analytics_main_scene_installer.h"
#include "framework/bootstrap/game_initializer.h"
#include "framework/bootstrap/game_installer.h"
#include "framework/bootstrap/load_scene.h"
#include "framework/bootstrap/main_scene_installer.h"
#include "framework/bootstrap/scene_loader.h"
#include "framework/save/save_settings.h"

namespace Vexmoor {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Lite::Utils::SaveSettings>("SaveSettings");
  types.Register<Analytics::AnalyticsSettings>("AnalyticsSettings");
  types.Register<Analytics::IdfaAuthorization::IdfaAuthorizationInfoContainer>("IdfaAuthorizationInfoContainer");
  types.Register<Analytics::Sdk::GameAnalyticsBehaviour>("GameAnalyticsBehaviour");
  // The shell has an installer of the same name: this one goes by its full name.
  types.Register<Lite::Bootstrap::GameInstaller>("Vexmoor.Lite.Bootstrap.GameInstaller");
  types.Register<Analytics::Bootstrap::AnalyticsInstaller>("AnalyticsInstaller");
  types.Register<Lite::Bootstrap::MainSceneInstaller>("MainSceneInstaller");
  types.Register<Analytics::Bootstrap::AnalyticsMainSceneInstaller>("AnalyticsMainSceneInstaller");
  types.Register<Lite::Bootstrap::SceneLoader>("SceneLoader");
  types.Register<Lite::Bootstrap::GameInitializer>("GameInitializer");
  types.Register<Analytics::Bootstrap::AnalyticsInitializer>("AnalyticsInitializer");
  types.Register<Analytics::Bootstrap::AnalyticsInitializerWrapper>("AnalyticsInitializerWrapper");
  types.Register<Lite::LoadScene>("Vexmoor.Lite.LoadScene");
}

}  // namespace Vexmoor
