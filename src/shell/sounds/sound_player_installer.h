#pragma once
/// SoundPlayerInstaller: binds a level scene's sound manager and the pool of sound players made from the
/// sound-player template.
#include "engine/core/ref.h"
#include "modules/injection/installer.h"

namespace Ostwick {

class SoundPlayerInstaller final : public Injection::AssetInstaller {
 public:
  static void Describe(Engine::Type<SoundPlayerInstaller>& type) {
    type.Field("soundPlayerTemplate", &SoundPlayerInstaller::soundPlayerTemplate);
  }

  /// Its root carries a SoundPlayer.
  Engine::Ref<Engine::Template> soundPlayerTemplate;

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Ostwick
