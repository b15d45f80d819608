/*
 * Hands each interface action straight to the application's scene manager with the index
 * unchanged; UnloadScene only starts its work and returns before it is finished.
 */
#include "framework/bootstrap/load_scene.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"

namespace Vexmoor::Lite {

void LoadScene::LoadSceneAdditive(int scene) { App().Scenes().LoadScene(scene, Engine::LoadSceneMode::Additive); }

void LoadScene::LoadSceneNormal(int scene) { App().Scenes().LoadScene(scene, Engine::LoadSceneMode::Single); }

void LoadScene::UnloadScene(int scene) { App().Scenes().UnloadSceneAsync(scene); }

}  // namespace Vexmoor::Lite
