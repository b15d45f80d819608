#include "shell/installers/start_project.h"

#include <string>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "modules/injection/injector.h"
#include "modules/injection/scene_context.h"

namespace Ostwick {

void StartProject(Engine::Application& app, std::string_view templatePath) {
  Injection::Injector& injector =
      app.Service<Injection::Injector>();  // registers SceneContext, which the template names
  Engine::Ref<Engine::Template> project = app.GetAssets().Load<Engine::Template>(templatePath);
  const auto* context = project->Root().GetComponent<Injection::SceneContext>();
  if (context == nullptr) {
    throw Engine::ContentFault(std::string(templatePath) +
                               ": expected a SceneContext on the root naming the project's installers");
  }
  injector.SetProjectInstallers(context->installers);
  injector.ProjectContainer();  // built first, so that the copy is injected once, as it enters play
  // Made under a holder in the scene that survives loads, whichever scene is active.
  Engine::SceneObject& holder = app.PersistentScene().CreateObject("(project)");
  app.Instantiate(project->Root(), &holder).SetParent(nullptr);
  app.Destroy(holder);
}

}  // namespace Ostwick
