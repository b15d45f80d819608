#pragma once
/// The shipped game put together on a test's Application as main puts it together, for the test programs that link
/// the whole app (play, robustness, soak).
#include "app/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "modules/injection/injector.h"
#include "shell/installers/start_project.h"
#include "shell/loading/direct_start.h"

namespace Testing {

/// Every layer's types, the asset loaders and the injector that composes each scene from its installers: what main
/// sets up before the project starts.
inline void ComposeGame(Engine::Application& app) {
  Skarvel::App::RegisterTypes(app.Types());
  Engine::AddGraphicsLoaders(app.GetAssets());
  Engine::AddAudioLoaders(app.GetAssets());
  app.Service<Injection::Injector>();
}

/// Starts the composed project as `--scene` does before it opens a scene by name: the save store loaded and analytics
/// started as the boot scene would leave them.
inline void StartForSceneByName(Engine::Application& app) {
  Ostwick::StartProject(app);
  Ostwick::PrepareDirectStart(app);
}

/// The first T in the active scene, searched root by root; nullptr when there is none or no scene is active.
template <typename T>
T* FindInActiveScene(Engine::Application& app) {
  Engine::Scene* active = app.Scenes().ActiveScene();
  if (active == nullptr) return nullptr;
  for (Engine::SceneObject* root : active->RootObjects()) {
    if (T* found = root->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace Testing
