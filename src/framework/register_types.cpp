/*
 * Fills the given registry with the framework's component and asset types, each tied to a string
 * name. Most go by their bare class name; GameInstaller and the three classes called LoadScene
 * carry their namespaces in the string, so that they stay distinct. The debug panel module adds
 * its own types to the same registry through its own function. Nothing is kept here, so the
 * registry alone holds the result.
 */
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
#include "framework/debug/debug_panel_dependencies.h"
#include "framework/debug/show_fps.h"
#include "framework/native/native_installer.h"
#include "framework/samples/boot_init_analytics.h"
#include "framework/samples/is_haptics_supported.h"
#include "framework/samples/sample_injection_factories_user.h"
#include "framework/samples/sample_load_scene.h"
#include "framework/samples/sample_reactive_user.h"
#include "framework/samples/sample_save_system_user.h"
#include "framework/samples/sample_scene_installer.h"
#include "framework/samples/sample_spawnable_behaviour_monster.h"
#include "framework/samples/send_test_events.h"
#include "framework/samples/show_screen_attribute.h"
#include "framework/samples/test_haptic.h"
#include "framework/save/save_settings.h"
#include "framework/services/build_number_container.h"
#include "framework/services/only_one_instance_of_this_object.h"
#include "framework/services/temp_icon_container.h"
#include "modules/debug_panel/register_types.h"

namespace Vexmoor {

// The strings are separate from the C++ identifiers: renaming or moving a class leaves its
// registered name as it was, and changing a string changes the name even though the class stays
// the same.
void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Lite::Utils::SaveSettings>("SaveSettings");
  types.Register<Analytics::AnalyticsSettings>("AnalyticsSettings");
  // The registered name leaves out the enclosing IdfaAuthorization scope.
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
  // Two sample classes further down are also called LoadScene, so a bare "LoadScene" would fit all
  // three.
  types.Register<Lite::LoadScene>("Vexmoor.Lite.LoadScene");
  types.Register<Lite::Utils::BuildNumberContainer>("BuildNumberContainer");
  types.Register<Lite::Build::TempIconContainer>("TempIconContainer");
  types.Register<Lite::AntiPattern::OnlyOneInstanceOfThisObject>("OnlyOneInstanceOfThisObject");
  types.Register<Native::NativeInstaller>("NativeInstaller");
  // The class sits in the GameName namespace, which its registered name does not show.
  types.Register<GameName::ShowFps>("ShowFps");
  types.Register<DebugPanelDependencies>("DebugPanelDependencies");
  // The project's panel that lists the debug options.
  DebugPanel::RegisterDebugPanelTypes(types);
  // The samples.
  types.Register<Lite::Samples::SampleSceneInstaller>("SampleSceneInstaller");
  // The sample scene installer also gives this string to the objects it creates for monsters, but
  // as a literal of its own: changing one does not change the other.
  types.Register<Lite::Samples::SampleSpawnableBehaviourMonster>("SampleSpawnableBehaviourMonster");
  types.Register<Lite::Samples::SampleSaveSystemUser>("SampleSaveSystemUser");
  types.Register<Lite::Samples::SampleInjectionFactoriesUser>("SampleInjectionFactoriesUser");
  types.Register<Lite::Samples::SampleReactiveUser>("SampleReactiveUser");
  types.Register<Native::Samples::IsHapticsSupported>("IsHapticsSupported");
  // One of this type's fields is an enum, whose value names come from the Engine::EnumNames
  // specialisation in its header.
  types.Register<Native::Samples::ShowScreenAttribute>("ShowScreenAttribute");
  types.Register<Native::Samples::TestHaptic>("TestHaptic");
  types.Register<Native::Samples::LoadScene>("Vexmoor.Native.Samples.LoadScene");
  types.Register<Analytics::Samples::BootInitAnalytics>("BootInitAnalytics");
  types.Register<Analytics::Samples::SendTestEvents>("SendTestEvents");
  // Shares both its class name and its LoadSceneNormal action with the native sample's class, so
  // only the full type name tells the two apart.
  types.Register<Analytics::Samples::LoadScene>("Vexmoor.Analytics.Samples.LoadScene");
}

}  // namespace Vexmoor
