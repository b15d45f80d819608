#pragma once
/// Settings assets found by resource path ("Vexmoor/AnalyticsSettings"): loaded from the assets folder when the
/// file is there, otherwise made with their defaults, and kept for the life of the Application either way.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"

namespace Vexmoor::Lite::Utils {

/// The assets path a resource path names: "Vexmoor/AnalyticsSettings" is "data/vexmoor/analytics_settings".
std::string ResourceAssetPath(std::string_view resourcePath);

/// Whether the assets folder holds the file of a resource path.
bool ResourceExists(Engine::Application& app, std::string_view resourcePath);

/// The settings assets of one Application that were made because their file was missing, and the ones looked up.
class SettingsAssets final : public Engine::Object {
 public:
  explicit SettingsAssets(Engine::Application& app) : _app(&app) {}

  /// The asset of resourcePath, loaded, or made with its defaults after logging missingLine. A file that is there
  /// but at fault throws the fault.
  template <typename T>
  Engine::Ref<T> GetOrCreate(std::string_view resourcePath, std::string_view missingLine);
  /// As GetOrCreate, the first time; afterwards the same asset again.
  template <typename T>
  Engine::Ref<T> Instance(std::string_view resourcePath, std::string_view missingLine);

 private:
  Engine::Application* _app;  // owns this service
  std::vector<std::unique_ptr<Engine::Asset>> _made;
  std::vector<std::pair<std::string, Engine::Ref<Engine::Asset>>> _instances;
};

template <typename T>
Engine::Ref<T> SettingsAssets::GetOrCreate(std::string_view resourcePath, std::string_view missingLine) {
  if (ResourceExists(*_app, resourcePath)) return _app->GetAssets().Load<T>(ResourceAssetPath(resourcePath));
  Engine::Log::Info("{}", missingLine);
  auto& made = _made.emplace_back(std::make_unique<T>());
  return Engine::Ref<T>(static_cast<T*>(made.get()));
}

template <typename T>
Engine::Ref<T> SettingsAssets::Instance(std::string_view resourcePath, std::string_view missingLine) {
  for (const auto& [path, asset] : _instances) {
    if (path == resourcePath) {
      if (auto typed = asset.template As<T>()) return typed;
    }
  }
  Engine::Ref<T> found = GetOrCreate<T>(resourcePath, missingLine);
  _instances.emplace_back(std::string(resourcePath), Engine::Ref<Engine::Asset>(found.Get()));
  return found;
}

}  // namespace Vexmoor::Lite::Utils
