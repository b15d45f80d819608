#pragma once
/// CustomSceneLoader: the boot scene's loader for the game. It plays the splash and then starts loading the level to
/// play, the scene named by its number, with activation held back, and tells the boot listeners of it.
#include <memory>

#include "engine/audio/video_player.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "framework/bootstrap/scene_loader_interface.h"
#include "modules/reactive/subject.h"
#include "shell/loading/level_loader.h"
#include "shell/storage/storage_manager.h"

namespace Ostwick {

class CustomSceneLoader final : public Engine::Component, public Vexmoor::Lite::Bootstrap::ISceneLoader {
 public:
  static void Describe(Engine::Type<CustomSceneLoader>& type);

  Reactive::Observable<Vexmoor::Lite::Bootstrap::SceneLoadStart> OnSceneLoadStarted() const override {
    return _onSceneLoadStarted.AsObservable();
  }

  /// The splash's end: loads with the wait after the video.
  void EndReached(Engine::VideoPlayer& source);
  /// The forced start, when the splash runs long: loads with the wait after the video.
  void ForceLoad();
  void NoSplashScreenLoad();
  /// Starts the one load of this loader, held back, and tells of it with waitTime; later calls do nothing.
  void LoadScene(float waitTime);

  Engine::Ref<Engine::VideoPlayer> splashScreenPlayer;
  Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Single;
  float forceStartLoadingTime = 3;              ///< Seconds of game time after the scene starts.
  float sceneActivationWaitTimeAfterVideo = 1;  ///< Seconds.

 private:
  void OnStart() override;

  Engine::Ref<StorageManager> _storageManager;
  Engine::Ref<LevelLoader> _levelLoader;
  Reactive::Subject<Vexmoor::Lite::Bootstrap::SceneLoadStart> _onSceneLoadStarted;
  std::shared_ptr<Engine::AsyncOperation> _sceneLoader;
  bool _loadStarted = false;
};

}  // namespace Ostwick
