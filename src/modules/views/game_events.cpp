/*
 * Subscribes to the UI system's button clicks on construction and sends each on as a message named
 * after the button's scene object.
 */
#include "modules/views/game_events.h"

#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace Views {

GameEvents::GameEvents(Engine::Application& app) {
  app.Service<Engine::UiSystem>().onButtonClicked.Add(*this, [this](Engine::Button& button) {
    Send(GameEventMessage{button.GetSceneObject().Name(), Engine::Ref<Engine::Object>(button)});
  });
}

}  // namespace Views
