/*
 * Both lookups go through the application's SettingsAssets service with the same path and log
 * line; they differ in whether the result is remembered for the next call.
 */
#include "framework/services/build_number_container.h"

#include "framework/services/settings_assets.h"

namespace Vexmoor::Lite::Utils {

namespace {
// ResourceAssetPath turns this into "data/vexmoor/build_number", to which ResourceExists adds
// ".json".
constexpr std::string_view resourcePath = "Vexmoor/BuildNumber";
constexpr std::string_view missingLine = "VEXMOOR LITE: There's no build number container. Creating a new one.";
}  // namespace

Engine::Ref<BuildNumberContainer> BuildNumberContainer::Instance(Engine::Application& app) {
  return app.Service<SettingsAssets>().Instance<BuildNumberContainer>(resourcePath, missingLine);
}

Engine::Ref<BuildNumberContainer> BuildNumberContainer::GetOrCreateInstance(Engine::Application& app) {
  return app.Service<SettingsAssets>().GetOrCreate<BuildNumberContainer>(resourcePath, missingLine);
}

}  // namespace Vexmoor::Lite::Utils
