/*
 * Fills the project container in one pass: it creates the storage manager, installs the signal
 * bus, binds settings and services, and then declares the signals that components subscribe to and
 * fire. Signals come in two groups, split by whether a subscriber is optional.
 */
#include "shell/installers/game_installer.h"

#include <memory>

#include "modules/injection/container.h"
#include "shell/game/game_manager.h"
#include "shell/haptics/haptics_manager.h"
#include "shell/loading/level_loader.h"
#include "shell/signals/shell_signals.h"
#include "shell/storage/storage_manager.h"

namespace ArcadeIdle::General {

using namespace Ostwick;
using Injection::Subscribers;

void GameInstaller::InstallBindings(Injection::Container& container) {
  // The container takes ownership here, so the reference stays usable for the binding and the
  // injection below.
  StorageManager& storageManager = container.Adopt(std::make_unique<StorageManager>());
  container.InstallSignalBus();
  // A settings asset left unassigned is simply not bound, and installation goes on.
  if (gameSettings) container.Bind<GameSettings>().ToInstance(*gameSettings);
  if (generalSettings) container.Bind<GeneralSettings>().ToInstance(*generalSettings);
  container.Bind<StorageManager>().ToInstance(storageManager);
  // The instance was made by hand, not by the container, so it has to be queued to get its own
  // injected members.
  container.QueueForInjection(storageManager);
  // Its container constructor resolves ISaveSystem, which this method does not bind.
  container.Bind<HapticsManager>().AsSingle();
  container.Bind<GameManager>().FromHierarchy();
  container.Bind<LevelLoader>().FromHierarchy();

  container.DeclareSignal<GameSignals::LevelStartSignal>();
  container.DeclareSignal<GameSignals::LevelCompleteSignal>();
  container.DeclareSignal<GameSignals::LoadingScreenCompletedSignal>();
  container.DeclareSignal<GameSignals::ForceGlobalSaveSignal>();
  container.DeclareSignal<LevelLoadSignal>();
  container.DeclareSignal<LevelFailSignal>();
  container.DeclareSignal<LevelLoadNextSignal>();
  container.DeclareSignal<LevelLoadSameSignal>();
  container.DeclareSignal<ScoreUpdateSignal>();

  // Optional suits announcements that may be fired while nothing is listening, such as a popup
  // request in a scene with no popup view; the declarations above keep the default.
  container.DeclareSignal<ProgressUpdateSignal>(Subscribers::Optional);
  container.DeclareSignal<GameMessageSignal>(Subscribers::Optional);
  container.DeclareSignal<GamePopupSignal>(Subscribers::Optional);
  container.DeclareSignal<CurrencyUpdateSignal>(Subscribers::Optional);
  container.DeclareSignal<EntityUpdateSignal>(Subscribers::Optional);
  container.DeclareSignal<GameGestureSignal>(Subscribers::Optional);
  container.DeclareSignal<CurrencyAddPopupSignal>(Subscribers::Optional);
  container.DeclareSignal<CrossedWinSignal>(Subscribers::Optional);
}

}  // namespace ArcadeIdle::General
