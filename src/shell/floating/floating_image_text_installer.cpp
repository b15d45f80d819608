/*
 * Registers the label spawner and a pool that builds its labels from the template's root, so that
 * other objects can have them injected.
 */
#include "shell/floating/floating_image_text_installer.h"

#include "modules/injection/container.h"
#include "shell/floating/floating_image_text_spawner.h"

namespace UI::Floating {

void FloatingImageTextInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<FloatingImageTextSpawner>().FromHierarchy();
  container.BindPool<FloatingImageText::Pool>(floatingImageTextTemplate->Root());
}

}  // namespace UI::Floating
