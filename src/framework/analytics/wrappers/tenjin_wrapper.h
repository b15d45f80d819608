#pragma once
/// ITenjinWrapper: the thin layer over the install-attribution service that is opted in or out by consent;
/// TenjinWrapper is the one over our stand-in, and also reports the first launch's conversion value.
#include <string_view>

#include "engine/scene/application.h"
#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/sdk/tenjin_sdk.h"
#include "framework/save/save_system.h"
#include "modules/injection/resolver.h"

namespace Vexmoor::Analytics {

class ITenjinWrapper {
 public:
  virtual ~ITenjinWrapper() = default;
  virtual void Initialize(bool consentGiven) = 0;
};

class TenjinWrapper final : public Engine::Object, public ITenjinWrapper {
 public:
  static constexpr std::string_view firstLaunchKey = "Game:FirstLaunch";
  static constexpr std::string_view firstLaunchTimeKey = "Game:FirstLaunchTime";
  static constexpr std::string_view currentConversionKey = "Game:CurrentConversion";

  TenjinWrapper(Engine::Application& app, Engine::Ref<Lite::Utils::ISaveSystem> saveSystem,
                Engine::Ref<AnalyticsSettings> analyticsSettings)
      : _app(&app), _saveSystem(std::move(saveSystem)), _analyticsSettings(std::move(analyticsSettings)) {}
  explicit TenjinWrapper(Injection::Resolver& resolver);

  /// Opts the instance for the settings' key in or out, for the Google Play store, and connects it.
  void Initialize(bool consentGiven) override;
  /// On the first launch only: stores the first-launch keys and sends the conversion value 1 and "cv_1".
  void UpdateConversionValue(Sdk::TenjinInstance& instance);

 private:
  Engine::Application* _app;  // outlives the container that owns this
  Engine::Ref<Lite::Utils::ISaveSystem> _saveSystem;
  Engine::Ref<AnalyticsSettings> _analyticsSettings;
};

}  // namespace Vexmoor::Analytics
