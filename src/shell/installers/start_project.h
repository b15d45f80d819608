#pragma once
/// StartProject: composes the project before the first scene loads: the project template names the project-wide
/// installers and holds the project's own components, which live in the scene that survives loads.
#include <string_view>

namespace Engine {
class Application;
}

namespace Ostwick {

/// The template that StartProject uses.
inline constexpr std::string_view projectTemplate = "templates/project";

/// Gives the injector the installers listed by the SceneContext on the template's root, in their order, then puts a
/// copy of the template into the scene that survives loads, which builds the project's container. Call it once,
/// before the first scene loads. Throws Engine::ContentFault when the template cannot be loaded or has no
/// SceneContext on its root.
void StartProject(Engine::Application& app, std::string_view templatePath = projectTemplate);

}  // namespace Ostwick
