/*
 * Supplies the analytics keys and the logging switch from one settings asset. SettingsAssets finds
 * or makes the asset, and Describe ties its fields to the members. Both key getters go through
 * KeyFor, which reduces every unusable case to an empty string, so callers need only test for
 * empty.
 */
#include "framework/analytics/analytics_settings.h"

#include "framework/services/settings_assets.h"

namespace Vexmoor::Analytics {

namespace {
constexpr std::string_view resourcePath = "Vexmoor/AnalyticsSettings";
constexpr std::string_view missingLine = "VEXMOOR ANALYTICS: There's no analytics settings. Creating a new one.";
constexpr std::string_view ignored = "ignore";

// The Android key comes before the iPhone key, and both being strings, a swap would still compile.
// With android "ignore" and iphone "k1", Android gives "" and IPhone gives "k1".
std::string KeyFor(Engine::Platform platform, const std::string& android, const std::string& iphone) {
  const std::string* key = platform == Engine::Platform::Android  ? &android
                           : platform == Engine::Platform::IPhone ? &iphone
                                                                  : nullptr;
  // The match is exact and case-sensitive: "Ignore" would be returned as a real key.
  if (key == nullptr || *key == ignored) return "";
  return *key;
}
}  // namespace

// Every data member is listed, so a new setting needs an entry here as well as its declaration.
void AnalyticsSettings::Describe(Engine::Type<AnalyticsSettings>& type) {
  type.Field("gameAnalyticsIosGameKey", &AnalyticsSettings::_gameAnalyticsIosGameKey)
      .Field("gameAnalyticsIosSecretKey", &AnalyticsSettings::_gameAnalyticsIosSecretKey)
      .Field("gameAnalyticsAndroidGameKey", &AnalyticsSettings::_gameAnalyticsAndroidGameKey)
      .Field("gameAnalyticsAndroidSecretKey", &AnalyticsSettings::_gameAnalyticsAndroidSecretKey)
      .Field("facebookAppId", &AnalyticsSettings::_facebookAppId)
      .Field("facebookClientToken", &AnalyticsSettings::_facebookClientToken)
      .Field("tenjinApiKey", &AnalyticsSettings::_tenjinApiKey)
      .Field("tenjinAttReportEndpoint", &AnalyticsSettings::_tenjinAttReportEndpoint)
      .Field("appsflyerDevKey", &AnalyticsSettings::_appsflyerDevKey)
      .Field("loggingEnabled", &AnalyticsSettings::_loggingEnabled);
}

// No static instance is kept here; the lookup goes through the given application's SettingsAssets
// service.
Engine::Ref<AnalyticsSettings> AnalyticsSettings::Instance(Engine::Application& app) {
  return app.Service<Lite::Utils::SettingsAssets>().Instance<AnalyticsSettings>(resourcePath, missingLine);
}

Engine::Ref<AnalyticsSettings> AnalyticsSettings::GetOrCreateInstance(Engine::Application& app) {
  return app.Service<Lite::Utils::SettingsAssets>().GetOrCreate<AnalyticsSettings>(resourcePath, missingLine);
}

std::string AnalyticsSettings::GetGameKey(Engine::Platform platform) const {
  return KeyFor(platform, _gameAnalyticsAndroidGameKey, _gameAnalyticsIosGameKey);
}

std::string AnalyticsSettings::GetSecretKey(Engine::Platform platform) const {
  return KeyFor(platform, _gameAnalyticsAndroidSecretKey, _gameAnalyticsIosSecretKey);
}

}  // namespace Vexmoor::Analytics
