/*
 * Fills the container in three groups: parts looked up on the same object, parts looked up in the
 * scene's hierarchy, and the signal bus with its signals. A class that injects one of these
 * depends on the matching line here.
 */
#include "arcade_idle/samples/sample_installer.h"

#include "arcade_idle/hud/indicator.h"
#include "arcade_idle/pathfinding/node.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/resource/resource_storage_base.h"
#include "arcade_idle/signals/player_signals.h"
#include "arcade_idle/signals/resource_signals.h"
#include "arcade_idle/trigger/i_resource_trigger_view.h"
#include "engine/physics/collider.h"
#include "modules/injection/container.h"

namespace ArcadeIdle::Samples {

using Injection::Subscribers;

void SampleInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<Engine::Collider>().FromSameObject();
  container.Bind<Trigger::IResourceTriggerView>().FromSameObject();
  // A land block that opens a waypoint carries the waypoint itself.
  container.Bind<Pathfinding::Node>().FromSameObject();

  container.Bind<Player::PlayerStorage>().FromHierarchy();
  container.Bind<Resource::ResourceStorageBase>().FromHierarchy();
  container.Bind<HUD::Indicator>().FromHierarchy();

  // The bus comes first, as the signals below are declared for it.
  container.InstallSignalBus();
  // Optional, because a scene may fire these with nobody listening, such as a UI interaction that
  // no component handles.
  container.DeclareSignal<Signals::PlayerSignals::PlayerInputSignal>(Subscribers::Optional);
  container.DeclareSignal<Signals::PlayerSignals::PlayerUIInteractionSignal>(Subscribers::Optional);
  container.DeclareSignal<Signals::ResourceSignals::ResourceHitSignal>(Subscribers::Optional);
}

}  // namespace ArcadeIdle::Samples
