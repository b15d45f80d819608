#pragma once
/// SoundPlayerInstaller of the sound-player module: binds a scene's sound manager and a pool of sound players made
/// from the sound-player template that keeps at most poolSize idle players.
#include "engine/core/ref.h"
#include "modules/injection/installer.h"

namespace Ostwick::Sounds::Module {

class SoundPlayerInstaller final : public Injection::AssetInstaller {
 public:
  static void Describe(Engine::Type<SoundPlayerInstaller>& type) {
    type.Field("soundPlayerTemplate", &SoundPlayerInstaller::soundPlayerTemplate)
        .Field("poolSize", &SoundPlayerInstaller::poolSize);
  }

  /// Its root carries a module SoundPlayer.
  Engine::Ref<Engine::Template> soundPlayerTemplate;
  /// A player returned while this many are idle is let go: it stays, idle, in the scene. Busy players are not
  /// limited.
  int poolSize = 20;

  void InstallBindings(Injection::Container& container) override;
};

}  // namespace Ostwick::Sounds::Module
