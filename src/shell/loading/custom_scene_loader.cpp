/*
 * Starts one level load from whichever comes first: the end of the splash video, the forced-start
 * timer or an outside call. All of them lead to LoadScene, which picks the scene from the stored
 * level, holds back its activation and publishes the operation with a wait time. Nothing here lets
 * the scene activate; that is left to whoever receives the operation.
 */
#include "shell/loading/custom_scene_loader.h"

#include <fmt/format.h>

#include <ranges>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace Ostwick {

namespace {
constexpr float noSplashWaitTime = 0.05f;
}

// Invoke and CancelInvoke find ForceLoad by its text, so the action name here must match theirs.
void CustomSceneLoader::Describe(Engine::Type<CustomSceneLoader>& type) {
  type.Field("splashScreenPlayer", &CustomSceneLoader::splashScreenPlayer)
      .Field("loadSceneMode", &CustomSceneLoader::loadSceneMode)
      .Field("forceStartLoadingTime", &CustomSceneLoader::forceStartLoadingTime)
      .Field("sceneActivationWaitTimeAfterVideo", &CustomSceneLoader::sceneActivationWaitTimeAfterVideo)
      .Inject(&CustomSceneLoader::_storageManager)
      .Inject(&CustomSceneLoader::_levelLoader)
      .Action("ForceLoad", &CustomSceneLoader::ForceLoad)
      .Action("NoSplashScreenLoad", &CustomSceneLoader::NoSplashScreenLoad)
      .Action("LoadScene", &CustomSceneLoader::LoadScene);
}

void CustomSceneLoader::OnStart() {
  // Subscribed before playback starts, so even a very short video's end is heard.
  splashScreenPlayer->endReached.Add(this, &CustomSceneLoader::EndReached);
  splashScreenPlayer->Play();
  Invoke("ForceLoad", forceStartLoadingTime);
}

void CustomSceneLoader::EndReached(Engine::VideoPlayer& /*source*/) { LoadScene(sceneActivationWaitTimeAfterVideo); }

void CustomSceneLoader::ForceLoad() { LoadScene(sceneActivationWaitTimeAfterVideo); }

void CustomSceneLoader::NoSplashScreenLoad() { LoadScene(noSplashWaitTime); }

void CustomSceneLoader::LoadScene(float waitTime) {
  if (_loadStarted) return;
  _loadStarted = true;
  // When the video ends first, the timer is still pending and is dropped here.
  CancelInvoke("ForceLoad");
  // The stored level goes through the level loader first, so the scene loaded may carry another
  // number than the stored one.
  const int level = _levelLoader->GetRefinedLevelToLoad(_storageManager->CurrentLevel());
  Engine::Log::Info("level to load: {}", level);
  // Level 3 loads the scene named "3".
  const std::string name = fmt::format("{}", level);
  Engine::SceneManager& scenes = App().Scenes();
  _sceneLoader = scenes.LoadSceneAsync(name, loadSceneMode);
  if (_sceneLoader) {
    _sceneLoader->SetAllowSceneActivation(false);
    // An additively loaded scene does not become the active one by itself, so it is made active on
    // completion.
    if (loadSceneMode == Engine::LoadSceneMode::Additive) {
      // The scenes are the application's, which outlives this component; the handler ends with it.
      _sceneLoader->completed.Add(*this, [&scenes, name](Engine::AsyncOperation&) {
        const std::vector<Engine::Scene*> open = scenes.Scenes();
        // Searched from the end, so if two open scenes share the name, the one later in the list
        // is chosen.
        for (Engine::Scene* scene : open | std::views::reverse) {
          if (scene->Name() == name) {
            scenes.SetActiveScene(*scene);
            return;
          }
        }
      });
    }
  }
  // Published even when no operation was returned, so subscribers must expect a null one.
  _onSceneLoadStarted.OnNext(Vexmoor::Lite::Bootstrap::SceneLoadStart{_sceneLoader, waitTime});
}

}  // namespace Ostwick
