/*
 * Passes each action's build index straight to the application's scene manager, without checking
 * it here. The two LoadScene classes are unrelated types that share only a name.
 */
#include "framework/samples/sample_load_scene.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"

namespace Vexmoor::Native::Samples {

void LoadScene::LoadSceneNormal(int scene) { App().Scenes().LoadScene(scene, Engine::LoadSceneMode::Single); }

void LoadScene::LoadSceneAdditive(int scene) { App().Scenes().LoadScene(scene, Engine::LoadSceneMode::Additive); }

// An asynchronous request: the scene may still be open when this returns.
void LoadScene::UnloadScene(int scene) { App().Scenes().UnloadSceneAsync(scene); }

}  // namespace Vexmoor::Native::Samples

namespace Vexmoor::Analytics::Samples {

void LoadScene::LoadSceneNormal(int scene) { App().Scenes().LoadScene(scene, Engine::LoadSceneMode::Single); }

}  // namespace Vexmoor::Analytics::Samples
