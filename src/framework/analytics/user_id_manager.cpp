/*
 * Reads the stored user id or derives one from the device, and writes it back.
 */
#include "framework/analytics/user_id_manager.h"

#include <optional>

#include "framework/analytics/sha256_util.h"

namespace Vexmoor::Analytics {

UserIdManager::UserIdManager(Engine::Application& app) : _app(&app), _saveSystem(app, "Analytics", false, 0, false) {
  _saveSystem.InitSaveData();
}

std::string UserIdManager::GetUserId() {
  std::optional<std::string> id;
  // A stored value that reads as nullopt counts as no id, so the hash below replaces it.
  if (_saveSystem.HasKey(userIdKey)) id = _saveSystem.GetValue<std::optional<std::string>>(userIdKey, std::nullopt);
  if (!id) id = SHA256Util::Hash(_app->Device().DeviceUniqueIdentifier());
  _saveSystem.SetValue<std::string>(userIdKey, *id, Lite::Utils::SaveMode::Normal);
  return *id;
}

}  // namespace Vexmoor::Analytics
