#pragma once
/// SceneLoader: the boot scene's loader. It plays the splash video and, when the video ends or after a while at the
/// latest, starts loading the first game scene with activation held back, and tells of it.
#include <memory>

#include "engine/audio/video_player.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "framework/bootstrap/scene_loader_interface.h"
#include "modules/reactive/subject.h"

namespace Vexmoor::Lite::Bootstrap {

class SceneLoader final : public Engine::Component, public ISceneLoader {
 public:
  static void Describe(Engine::Type<SceneLoader>& type);

  Reactive::Observable<SceneLoadStart> OnSceneLoadStarted() const override {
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
  int sceneToLoad = 1;                          ///< Build index.
  float forceStartLoadingTime = 3;              ///< Seconds of game time.
  float sceneActivationWaitTimeAfterVideo = 1;  ///< Seconds.

 private:
  void OnStart() override;

  Reactive::Subject<SceneLoadStart> _onSceneLoadStarted;
  std::shared_ptr<Engine::AsyncOperation> _sceneLoader;
  bool _loadStarted = false;
};

}  // namespace Vexmoor::Lite::Bootstrap
