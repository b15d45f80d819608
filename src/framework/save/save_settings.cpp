/*
 * Looks the settings up through the SettingsAssets service, handing it the resource path and the
 * message for a missing asset.
 */
#include "framework/save/save_settings.h"

#include "framework/services/settings_assets.h"

namespace Vexmoor::Lite::Utils {

Engine::Ref<SaveSettings> SaveSettings::Instance(Engine::Application& app) {
  return app.Service<SettingsAssets>().Instance<SaveSettings>(
      "Vexmoor/SaveSettings", "VEXMOOR LITE: There's no save settings. Creating a new one.");
}

}  // namespace Vexmoor::Lite::Utils
