#pragma once
/// The Application a container serves: its scene's, or the one alive now for a container with no scene.
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "modules/injection/container.h"

namespace Vexmoor::Lite::Utils {

inline Engine::Application& ApplicationOf(const Injection::Container& container) {
  if (Engine::Scene* scene = container.Hierarchy()) return scene->App();
  return Engine::Application::Current();
}

}  // namespace Vexmoor::Lite::Utils
