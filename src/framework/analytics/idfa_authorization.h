#pragma once
/// The tracking-permission prompt's settings and states, for platforms that show one: IdfaAuthorizationInfoContainer
/// holds the prompt's text and the advertising networks' identifiers, found by the resource path
/// "Vexmoor/IdfaAuthorizationInfoContainer". The running game does not consult it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"

namespace Vexmoor::Analytics::IdfaAuthorization {

enum class IdfaAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// The native side of the prompt; this platform has none.
class IdfaAuthorizationNativeWrapper {};

class IdfaAuthorizationInfoContainer final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<IdfaAuthorizationInfoContainer>& type);

  /// The application's one container: loaded once, or made with the defaults (and a log line) when missing.
  static Engine::Ref<IdfaAuthorizationInfoContainer> Instance(Engine::Application& app);
  static Engine::Ref<IdfaAuthorizationInfoContainer> GetOrCreateInstance(Engine::Application& app);

  const std::string& UserTrackingUsageDescription() const { return _userTrackingUsageDescription; }
  const std::vector<std::string>& SkadNetworkIds() const { return _skadNetworkIds; }
  /// Appends, in order, each id that is neither empty nor listed yet.
  void AddNewItemsToSkadNetworkIds(const std::vector<std::string>& ids);

 private:
  std::string _userTrackingUsageDescription =
      "Your data may be used by our team and our partners for personalized advertising and analytics purposes.";
  std::vector<std::string> _skadNetworkIds{"v9wttpbfk9.skadnetwork", "n38lu8286q.skadnetwork"};
};

}  // namespace Vexmoor::Analytics::IdfaAuthorization
