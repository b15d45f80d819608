/*
 * Binds the tracking prompt's text and network identifiers to an asset, and merges further
 * identifiers into the list. Both lookups use the same path and log line through SettingsAssets;
 * only the service method they call differs.
 */
#include "framework/analytics/idfa_authorization.h"

#include <algorithm>

#include "framework/services/settings_assets.h"

namespace Vexmoor::Analytics::IdfaAuthorization {

namespace {
constexpr std::string_view resourcePath = "Vexmoor/IdfaAuthorizationInfoContainer";
constexpr std::string_view missingLine =
    "VEXMOOR ANALYTICS: There's no Idfa authorization info container. Creating a new one.";
}  // namespace

void IdfaAuthorizationInfoContainer::Describe(Engine::Type<IdfaAuthorizationInfoContainer>& type) {
  type.Field("userTrackingUsageDescription", &IdfaAuthorizationInfoContainer::_userTrackingUsageDescription)
      .Field("skadNetworkIds", &IdfaAuthorizationInfoContainer::_skadNetworkIds);
}

Engine::Ref<IdfaAuthorizationInfoContainer> IdfaAuthorizationInfoContainer::Instance(Engine::Application& app) {
  return app.Service<Lite::Utils::SettingsAssets>().Instance<IdfaAuthorizationInfoContainer>(resourcePath, missingLine);
}

Engine::Ref<IdfaAuthorizationInfoContainer> IdfaAuthorizationInfoContainer::GetOrCreateInstance(
    Engine::Application& app) {
  return app.Service<Lite::Utils::SettingsAssets>().GetOrCreate<IdfaAuthorizationInfoContainer>(resourcePath,
                                                                                                missingLine);
}

// The search covers ids appended earlier in the same call, so repeats within the argument are
// dropped too. Adding {"a", "", "a"} to the two default ids gives three entries. Matching is
// exact, so ids that differ in case both stay.
void IdfaAuthorizationInfoContainer::AddNewItemsToSkadNetworkIds(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    if (!id.empty() && std::ranges::find(_skadNetworkIds, id) == _skadNetworkIds.end()) _skadNetworkIds.push_back(id);
  }
}

}  // namespace Vexmoor::Analytics::IdfaAuthorization
