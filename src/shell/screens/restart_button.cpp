/*
 * Takes the button from its own object at creation and listens to it while enabled; both handlers
 * use that reference unchecked, so the object must carry a button.
 */
#include "shell/screens/restart_button.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"

namespace Ostwick {

void RestartButton::OnCreate() { _restartButton = GetComponent<Engine::Button>(); }

void RestartButton::OnEnable() { _restartButton->onClick.Add(this, &RestartButton::Restart); }

void RestartButton::OnDisable() { _restartButton->onClick.Remove(this, &RestartButton::Restart); }

void RestartButton::Restart() {
  // The name is read at the press, so the scene that is active then is loaded.
  Engine::SceneManager& scenes = App().Scenes();
  scenes.LoadScene(scenes.ActiveScene()->Name(), Engine::LoadSceneMode::Single);
}

}  // namespace Ostwick
