#include "framework/services/application_events.h"

#include "engine/scene/scene.h"

namespace Vexmoor::Lite::Utils {

namespace {

/// Lives in the scene that survives loads and passes the engine's callbacks on to the events.
class ApplicationEventsRelay final : public Engine::Component {
 public:
  Engine::Ref<ApplicationEvents> events;

 private:
  void OnPause(bool paused) override {
    if (ApplicationEvents* target = events.Get()) target->paused.Raise(paused);
  }
  void OnQuit() override {
    if (ApplicationEvents* target = events.Get()) target->quitting.Raise();
  }
};

}  // namespace

ApplicationEvents::ApplicationEvents(Engine::Application& app) {
  Engine::SceneObject& relay = app.PersistentScene().CreateObject("ApplicationEvents");
  relay.AddComponent<ApplicationEventsRelay>().events = Engine::Ref<ApplicationEvents>(*this);
}

}  // namespace Vexmoor::Lite::Utils
