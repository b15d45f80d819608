#pragma once
/// FloatingImageTextInstaller: binds a level scene's floating-text spawner and the pool of labels made from the
/// label template.
#include "engine/core/ref.h"
#include "modules/injection/installer.h"

namespace UI::Floating {

class FloatingImageTextInstaller final : public Injection::AssetInstaller {
 public:
  static void Describe(Engine::Type<FloatingImageTextInstaller>& type) {
    type.Field("floatingImageTextTemplate", &FloatingImageTextInstaller::floatingImageTextTemplate);
  }

  /// Its root carries a FloatingImageText; a FloatingImageTextSpawner must be somewhere in the scene.
  Engine::Ref<Engine::Template> floatingImageTextTemplate;

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace UI::Floating
