/*
 * Funnels the ways to start a load into LoadScene, which lets just the first one through. That
 * call starts the asynchronous load, holds its activation back and then publishes the operation
 * with a wait time. Nothing here releases the operation; that is left to a subscriber.
 */
#include "framework/bootstrap/scene_loader.h"

#include <ranges>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace Vexmoor::Lite::Bootstrap {

namespace {
constexpr float noSplashWaitTime = 0.05f;
}

void SceneLoader::Describe(Engine::Type<SceneLoader>& type) {
  // Invoke and CancelInvoke refer to ForceLoad by its name, so the string there and the action
  // name here must change together.
  type.Field("splashScreenPlayer", &SceneLoader::splashScreenPlayer)
      .Field("loadSceneMode", &SceneLoader::loadSceneMode)
      .Field("sceneToLoad", &SceneLoader::sceneToLoad)
      .Field("forceStartLoadingTime", &SceneLoader::forceStartLoadingTime)
      .Field("sceneActivationWaitTimeAfterVideo", &SceneLoader::sceneActivationWaitTimeAfterVideo)
      .Action("ForceLoad", &SceneLoader::ForceLoad)
      .Action("NoSplashScreenLoad", &SceneLoader::NoSplashScreenLoad)
      .Action("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::OnStart() {
  splashScreenPlayer->endReached.Add(this, &SceneLoader::EndReached);
  splashScreenPlayer->Play();
  // The earlier of the two triggers wins: with the default of 3 seconds, a 2-second video loads at
  // its end and a 5-second one is cut short at 3.
  Invoke("ForceLoad", forceStartLoadingTime);
}

void SceneLoader::EndReached(Engine::VideoPlayer& /*source*/) { LoadScene(sceneActivationWaitTimeAfterVideo); }

void SceneLoader::ForceLoad() { LoadScene(sceneActivationWaitTimeAfterVideo); }

void SceneLoader::NoSplashScreenLoad() { LoadScene(noSplashWaitTime); }

void SceneLoader::LoadScene(float waitTime) {
  // The video's end can still arrive after a forced start, and a second load must not begin.
  if (_loadStarted) return;
  _loadStarted = true;
  CancelInvoke("ForceLoad");
  Engine::SceneManager& scenes = App().Scenes();
  _sceneLoader = scenes.LoadSceneAsync(sceneToLoad, loadSceneMode);
  if (_sceneLoader) {
    _sceneLoader->SetAllowSceneActivation(false);
    if (loadSceneMode == Engine::LoadSceneMode::Additive) {
      // An additive load leaves the previous scene active, so the new one is made active once it
      // has completed.
      _sceneLoader->completed.Add(*this, [this, &scenes](Engine::AsyncOperation&) {
        const std::vector<Engine::Scene*> open = scenes.Scenes();
        // Searched from the back, so among open scenes with the same build index the last in the
        // list is chosen.
        for (Engine::Scene* scene : std::views::reverse(open)) {
          if (scene->BuildIndex() == sceneToLoad) {
            scenes.SetActiveScene(*scene);
            return;
          }
        }
      });
    }
  }
  // Published last, when activation is already held and the handler attached, and also when the
  // operation is null, so subscribers must check it.
  _onSceneLoadStarted.OnNext(SceneLoadStart{_sceneLoader, waitTime});
}

}  // namespace Vexmoor::Lite::Bootstrap
