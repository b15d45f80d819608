#pragma once
/// ILoaderConfig: how an authoring tool may say which scene to start from; nothing implements it in the game.
#include <string>

namespace Vexmoor::Lite::Bootstrap {

enum class EditorSceneLoadMode { GameBuildLogic = 0, CurrentSceneWithMainScene = 1, CurrentScene = 2 };

class ILoaderConfig {
 public:
  virtual ~ILoaderConfig() = default;
  virtual std::string MainScene() const = 0;
  virtual EditorSceneLoadMode GetEditorSceneLoadMode() const = 0;
  virtual std::string CurrentScenePath() const = 0;
  virtual void SetCurrentScenePath(std::string path) = 0;
  virtual bool ShowSplashScreenOnPlay() const = 0;
};

}  // namespace Vexmoor::Lite::Bootstrap
