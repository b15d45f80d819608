/*
 * Creates the save store and binds it, then binds the broker that the application already holds as
 * a service.
 */
#include "framework/bootstrap/game_installer.h"

#include "framework/save/save_system_json.h"
#include "framework/services/container_application.h"
#include "modules/injection/container.h"
#include "modules/reactive/message_broker.h"

namespace Vexmoor::Lite::Bootstrap {

void GameInstaller::InstallBindings(Injection::Container& container) {
  Engine::Application& app = Utils::ApplicationOf(container);
  // The container takes over the unique_ptr and gives back a reference, which is bound as
  // ISaveSystem, so users of the binding do not depend on the JSON class.
  auto& saveSystem = container.Adopt(std::make_unique<Utils::SaveSystemJson>(app, "SaveData", true, 1.0f, true));
  container.Bind<Utils::ISaveSystem>().ToInstance(saveSystem);
  container.Bind<Reactive::MessageBroker>().ToInstance(app.Service<Reactive::MessageBroker>());
}

}  // namespace Vexmoor::Lite::Bootstrap
