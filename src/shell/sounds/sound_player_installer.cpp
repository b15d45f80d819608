/*
 * Takes the sound manager from the scene hierarchy and builds the pool of players from the root of
 * the template.
 */
#include "shell/sounds/sound_player_installer.h"

#include "modules/injection/container.h"
#include "shell/sounds/sound_manager.h"

namespace Ostwick {

void SoundPlayerInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<Sounds::SoundManager>().FromHierarchy();
  container.BindPool<Sounds::SoundPlayer::Pool>(soundPlayerTemplate->Root());
}

}  // namespace Ostwick
