#pragma once
/// AnalyticsSettings: the analytics services' keys and the logging switch, found by the resource path
/// "Vexmoor/AnalyticsSettings". Keys that are not set, or set to "ignore", switch their service off.
#include <optional>
#include <string>

#include "engine/device/device_services.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"

namespace Vexmoor::Analytics {

class AnalyticsSettings final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<AnalyticsSettings>& type);

  /// The application's one settings asset: loaded once, or made with the defaults (and a log line) when missing.
  static Engine::Ref<AnalyticsSettings> Instance(Engine::Application& app);
  /// Loads the asset, or makes a new one with the defaults after the log line, each time it is called.
  static Engine::Ref<AnalyticsSettings> GetOrCreateInstance(Engine::Application& app);

  /// The game-analytics key of the Android or iPhone platform; empty for another platform or a key of "ignore".
  std::string GetGameKey(Engine::Platform platform) const;
  std::string GetSecretKey(Engine::Platform platform) const;

  const std::string& FacebookAppId() const { return _facebookAppId; }
  const std::string& FacebookClientToken() const { return _facebookClientToken; }
  const std::string& TenjinApiKey() const { return _tenjinApiKey; }
  const std::string& AppsflyerDevKey() const { return _appsflyerDevKey; }
  /// Nothing on this platform.
  std::optional<std::string> ItunesAppId() const { return std::nullopt; }
  const std::string& AttReportEndpoint() const { return _tenjinAttReportEndpoint; }
  bool LoggingEnabled() const { return _loggingEnabled; }

 private:
  std::string _gameAnalyticsIosGameKey = "ignore";
  std::string _gameAnalyticsIosSecretKey = "ignore";
  std::string _gameAnalyticsAndroidGameKey = "ignore";
  std::string _gameAnalyticsAndroidSecretKey = "ignore";
  std::string _facebookAppId;
  std::string _facebookClientToken;
  std::string _tenjinApiKey;  // shipped in the settings asset, not in source
  std::string _tenjinAttReportEndpoint = "https://attribution.example/att-report";
  std::string _appsflyerDevKey;  // shipped in the settings asset, not in source
  bool _loggingEnabled = false;
};

}  // namespace Vexmoor::Analytics
