#pragma once
/// UserIdManager: the one user id that every analytics service is given, kept in the save store "Analytics" and
/// made from the device's identifier.
#include <string>
#include <string_view>

#include "engine/scene/application.h"
#include "framework/save/save_system_json.h"

namespace Vexmoor::Analytics {

class UserIdManager {
 public:
  static constexpr std::string_view userIdKey = "userId";

  /// Loads the store "Analytics", which has no cooldown and no side file.
  explicit UserIdManager(Engine::Application& app);

  /// The stored id, or the SHA-256 of the device's identifier when none is stored; stored again at every call.
  std::string GetUserId();

 private:
  Engine::Application* _app;  // outlives this
  Lite::Utils::SaveSystemJson _saveSystem;
};

}  // namespace Vexmoor::Analytics
