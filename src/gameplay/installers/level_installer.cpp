/*
 * Fills the container in one pass with an instance made here, lookups to be resolved later and
 * signal declarations. Components state their needs through Inject in Describe, and the bindings
 * here answer several of them, such as the SkarvMover of EnemyMover. FromHierarchy serves things
 * the level shares, FromSameObject parts that belong to the object being injected.
 */
#include "gameplay/installers/level_installer.h"

#include <memory>

#include "arcade_idle/checkpoint/camera_checkpoint_controller.h"
#include "arcade_idle/hud/indicator.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/resource/resource_storage_base.h"
#include "arcade_idle/signals/player_signals.h"
#include "arcade_idle/signals/resource_signals.h"
#include "arcade_idle/trigger/i_resource_trigger_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/pellowin/global_signals.h"
#include "gameplay/player/player_feedbacks.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/shooting/player_shooter.h"
#include "gameplay/signals/skarvel_signals.h"
#include "modules/animation_states/state_player.h"
#include "modules/injection/container.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/display/ui_utils.h"
#include "shell/level/level_manager.h"

namespace Ostwick {

using Injection::Subscribers;

void LevelInstaller::InstallBindings(Injection::Container& container) {
  // The container takes ownership from the unique_ptr, and the returned reference serves the
  // binding and the injection request below.
  auto& analytics = container.Adopt(std::make_unique<AnalyticsManager>());
  container.Bind<AnalyticsManager>().ToInstance(analytics);
  // Made by hand rather than by the container, so its own injection has to be asked for; it is
  // queued while the bindings below are still to be added.
  container.QueueForInjection(analytics);
  // Without a config no binding is made at all, so the empty reference is not dereferenced.
  if (gameConfig) container.Bind<GameConfig>().ToInstance(*gameConfig);

  container.Bind<UIUtils>().FromHierarchy();
  container.Bind<ArcadeIdle::Global::LevelManager>().FromHierarchy();

  container.Bind<Engine::Rigidbody>().FromSameObject();
  // EnemyVisuals and PlayerAnimation both inject a StatePlayer, and each gets the one on its own
  // object, so a drone does not drive the player's animations.
  container.Bind<AnimationStates::StatePlayer>().FromSameObject();

  container.Bind<ArcadeIdle::Player::PlayerStorage>().FromHierarchy();
  container.Bind<ArcadeIdle::Resource::ResourceStorageBase>().FromHierarchy();

  container.Bind<ArcadeIdle::Trigger::IResourceTriggerView>().FromSameObject();
  container.Bind<Engine::MeshFilter>().FromSameObject();
  container.Bind<Engine::Collider>().FromSameObject();
  container.Bind<Engine::MeshRenderer>().FromSameObject();

  container.Bind<ArcadeIdle::HUD::Indicator>().FromHierarchy();
  container.Bind<ArcadeIdle::Checkpoint::CameraCheckpointController>().FromHierarchy();
  container.Bind<Skarvel::Player::PlayerShooter>().FromHierarchy();
  container.Bind<Skarvel::Player::PlayerFeedbacks>().FromHierarchy();
  container.Bind<Skarvel::Player::SkarvMover>().FromHierarchy();

  container.DeclareSignal<ArcadeIdle::Signals::PlayerSignals::PlayerUIInteractionSignal>(Subscribers::Optional);
  container.DeclareSignal<ArcadeIdle::Signals::PlayerSignals::PlayerInputSignal>(Subscribers::Optional);
  container.DeclareSignal<ArcadeIdle::Signals::ResourceSignals::ResourceHitSignal>(Subscribers::Optional);
  container.DeclareSignal<Pellowin::Global::GlobalSignals::PathUpdateSignal>(Subscribers::Optional);
  // EnemyFeedback fires this at a drone's death whether or not anything listens, which is why its
  // subscribers are optional.
  container.DeclareSignal<Skarvel::Global::SkarvelSignals::EnemyKillSignal>(Subscribers::Optional);
}

}  // namespace Ostwick
