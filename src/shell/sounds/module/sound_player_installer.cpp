/*
 * Takes the manager from the scene's hierarchy and has the pool build its players from the
 * template's root.
 */
#include "shell/sounds/module/sound_player_installer.h"

#include <algorithm>

#include "modules/injection/container.h"
#include "shell/sounds/module/sound_manager.h"

namespace Ostwick::Sounds::Module {

void SoundPlayerInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<SoundManager>().FromHierarchy();
  // A negative poolSize becomes 0; cast unclamped, it would wrap to a huge limit.
  container.BindPool<SoundPlayer::Pool>(soundPlayerTemplate->Root())
      .SetMaxIdle(static_cast<std::size_t>(std::max(poolSize, 0)));
}

}  // namespace Ostwick::Sounds::Module
