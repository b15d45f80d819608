/*
 * Binds each Star found under the scene's root objects as an IStar, root by root, so the order of
 * the objects decides the order of binding.
 */
#include "shell/samples/shell_sample_installer.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "modules/injection/container.h"
#include "shell/score/star.h"

namespace Ostwick::Samples {

void ShellSampleInstaller::InstallBindings(Injection::Container& container) {
  for (Engine::SceneObject* root : container.Hierarchy()->RootObjects()) {
    for (Star* star : root->GetComponentsInChildren<Star>(true)) container.Bind<IStar>().ToInstance(*star);
  }
}

}  // namespace Ostwick::Samples
