#pragma once
/// BuildNumberContainer: the build number of the shipped game, found by the resource path "Vexmoor/BuildNumber".
#include "engine/scene/application.h"
#include "engine/scene/assets.h"

namespace Vexmoor::Lite::Utils {

class BuildNumberContainer final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<BuildNumberContainer>& type) {
    type.Field("buildNumber", &BuildNumberContainer::_buildNumber);
  }

  /// The application's one container: loaded once, or made empty (build number 0, and a log line) when missing.
  static Engine::Ref<BuildNumberContainer> Instance(Engine::Application& app);
  /// Loads the asset, or makes an empty one after the log line, each time it is called.
  static Engine::Ref<BuildNumberContainer> GetOrCreateInstance(Engine::Application& app);

  int BuildNumber() const { return _buildNumber; }

 private:
  int _buildNumber = 0;
};

}  // namespace Vexmoor::Lite::Utils
