/*
 * Collects the open scenes and the persistent one in a local list, then walks each scene's root
 * objects down to their texts.
 */
#include "shell/messages/global_ui.h"

#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Ostwick {

void GlobalUI::SetFont(Engine::Font& fontAsset) {
  std::vector<Engine::Scene*> scenes = App().Scenes().Scenes();
  scenes.push_back(&App().PersistentScene());
  for (Engine::Scene* scene : scenes) {
    for (Engine::SceneObject* root : scene->RootObjects()) {
      for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>()) {
        // A text that is inactive or disabled during the call keeps its font, even when it is
        // enabled later.
        if (text->IsActiveAndEnabled()) text->font = fontAsset;
      }
    }
  }
}

}  // namespace Ostwick
