/*
 * Drives the Tenjin instance for the settings' key, and uses the save system to remember that the
 * first launch was reported.
 */
#include "framework/analytics/wrappers/tenjin_wrapper.h"

#include "engine/core/date_time.h"
#include "framework/services/container_application.h"

namespace Vexmoor::Analytics {

using Lite::Utils::SaveMode;

TenjinWrapper::TenjinWrapper(Injection::Resolver& resolver)
    : TenjinWrapper(Lite::Utils::ApplicationOf(resolver.GetContainer()), resolver.Get<Lite::Utils::ISaveSystem>(),
                    resolver.Get<AnalyticsSettings>()) {}

void TenjinWrapper::Initialize(bool consentGiven) {
  Sdk::TenjinInstance& instance = _app->Service<Sdk::TenjinSdk>().GetInstance(_analyticsSettings->TenjinApiKey());
  // The consent choice is made before Connect, which runs either way; a refusal opts out but still
  // connects.
  if (consentGiven) {
    instance.OptIn();
  } else {
    instance.OptOut();
  }
  instance.SetAppStoreType(Sdk::AppStoreType::GooglePlay);
  instance.Connect();
}

void TenjinWrapper::UpdateConversionValue(Sdk::TenjinInstance& instance) {
  // A missing key reads as false, so the first call goes on; the flag is set before anything is
  // sent.
  if (_saveSystem->GetValue<bool>(firstLaunchKey, false)) return;
  _saveSystem->SetValue<bool>(firstLaunchKey, true, SaveMode::Force);
  _saveSystem->SetValue<int>(currentConversionKey, 1, SaveMode::Force);
  _saveSystem->SetValue<Engine::DateTime>(firstLaunchTimeKey, Engine::DateTime::Now(), SaveMode::Force);
  instance.UpdateConversionValue(1);
  instance.SendEvent("cv_1");
}

}  // namespace Vexmoor::Analytics
