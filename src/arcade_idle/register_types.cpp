/*
 * Enters the component types of the arcade idle code into the engine's type registry, each under a
 * string name. Types listed one by one are registered here directly, with their headers included
 * above; the remaining areas are handed to their own RegisterTypes functions, which get the same
 * registry. The function keeps no state of its own and needs only the registry passed in.
 */
#include "arcade_idle/register_types.h"

#include "arcade_idle/animation/register_animation_types.h"
#include "arcade_idle/checkpoint/camera_checkpoint_controller.h"
#include "arcade_idle/checkpoint/checkpoint.h"
#include "arcade_idle/checkpoint/checkpoint_controller.h"
#include "arcade_idle/checkpoint/checkpoint_entity_saver.h"
#include "arcade_idle/checkpoint/checkpoint_presenter_base.h"
#include "arcade_idle/checkpoint/checkpoint_presenter_indicator.h"
#include "arcade_idle/checkpoint/checkpoint_presenter_log.h"
#include "arcade_idle/checkpoint/checkpoint_presenter_view.h"
#include "arcade_idle/checkpoint/checkpoints_behavior_base.h"
#include "arcade_idle/checkpoint/checkpoints_event_sender.h"
#include "arcade_idle/checkpoint/trigger_checkpoint.h"
#include "arcade_idle/colony/resource_converter.h"
#include "arcade_idle/economy/register_economy_types.h"
#include "arcade_idle/feedback/feedback_manager.h"
#include "arcade_idle/generic/register_generic_types.h"
#include "arcade_idle/helper/collectible_spreader.h"
#include "arcade_idle/helper/follow_xz.h"
#include "arcade_idle/hud/register_hud_types.h"
#include "arcade_idle/land/register_land_types.h"
#include "arcade_idle/move_animations/register_move_animation_types.h"
#include "arcade_idle/pathfinding/register_pathfinding_types.h"
#include "arcade_idle/player/ability_base.h"
#include "arcade_idle/player/linear_stack.h"
#include "arcade_idle/player/linear_stack_module.h"
#include "arcade_idle/player/multi_stack_module.h"
#include "arcade_idle/player/player_animation.h"
#include "arcade_idle/player/player_animation_set.h"
#include "arcade_idle/player/player_effects.h"
#include "arcade_idle/player/player_input.h"
#include "arcade_idle/player/player_mover.h"
#include "arcade_idle/player/player_sensor_resource.h"
#include "arcade_idle/player/player_sensor_trigger.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/player/player_storage_stack.h"
#include "arcade_idle/player/player_tile_sensor.h"
#include "arcade_idle/resource/register_resource_types.h"
#include "arcade_idle/resource/resource_growable.h"
#include "arcade_idle/resource/resource_revivable.h"
#include "arcade_idle/samples/register_samples_types.h"
#include "arcade_idle/services/register_services_types.h"
#include "arcade_idle/shop/register_shop_types.h"
#include "arcade_idle/stats/register_stats_types.h"
#include "arcade_idle/stats/stat.h"
#include "arcade_idle/tile/resource_cluster.h"
#include "arcade_idle/tile/tile_base.h"
#include "arcade_idle/tile/tile_convertible_base.h"
#include "arcade_idle/trigger/collect_resource_trigger.h"
#include "arcade_idle/trigger/resource_count_view.h"
#include "arcade_idle/trigger/resource_filler_view.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "arcade_idle/trigger/resource_trigger_converter.h"
#include "arcade_idle/trigger/resource_trigger_instant.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "arcade_idle/trigger/resource_trigger_source.h"
#include "arcade_idle/trigger/resource_trigger_timed.h"
#include "arcade_idle/trigger/shop_open_trigger.h"
#include "arcade_idle/trigger/trigger_base.h"
#include "arcade_idle/trigger/trigger_base_delayed.h"
#include "arcade_idle/trigger/trigger_instant_satisfy.h"
#include "arcade_idle/trigger/triggered_unlockable.h"
#include "arcade_idle/trigger/triggered_upgradeable.h"
#include "arcade_idle/trigger/upgradeable_trigger_entity_saver.h"
#include "arcade_idle/ui/callout_ui.h"
#include "arcade_idle/ui/interaction_ui.h"
#include "arcade_idle/ui/item_holder_base.h"
#include "arcade_idle/ui/resource_panel_ui.h"
#include "arcade_idle/ui/storage_ui_base.h"

namespace ArcadeIdle {

// To add a type, include its header and give it a name that no other registered type uses,
// including those from the area functions called below. The strings are written out by hand, so
// renaming a class in C++ does not change the name it is registered under.
void RegisterTypes(Engine::TypeRegistry& types) {
  // Stat is registered here although its area also has a function of its own,
  // Stats::RegisterTypes, called further down. Look in both places before adding a type from that
  // area.
  types.Register<Stats::Stat>("Stat");
  types.Register<Trigger::TriggerBase>("TriggerBase");
  types.Register<Trigger::TriggerInstantSatisfy>("TriggerInstantSatisfy");
  types.Register<Trigger::TriggerBaseDelayed>("TriggerBaseDelayed");
  types.Register<Trigger::ShopOpenTrigger>("ShopOpenTrigger");
  types.Register<Trigger::CollectResourceTrigger>("CollectResourceTrigger");
  // PlayerStorage comes before PlayerStorageStack, which names it as its base in Describe.
  // PlayerStorage in turn names ResourceStorageBase, which is not among the types registered
  // directly here.
  types.Register<Player::PlayerStorage>("PlayerStorage");
  types.Register<Player::PlayerStorageStack>("PlayerStorageStack");
  types.Register<Player::LinearStackModule>("LinearStackModule");
  types.Register<Player::MultiStackModule>("MultiStackModule");
  types.Register<Player::LinearStack>("LinearStack");
  types.Register<Helper::FollowXZ>("FollowXZ");
  types.Register<Helper::CollectibleSpreader>("CollectibleSpreader");
  // The base class is registered under its own name alongside the more specific resource triggers,
  // as TriggerBase is above.
  types.Register<Trigger::ResourceTriggerBase>("ResourceTriggerBase");
  types.Register<Trigger::ResourceTriggerSink>("ResourceTriggerSink");
  types.Register<Trigger::ResourceTriggerConverter>("ResourceTriggerConverter");
  types.Register<Trigger::ResourceTriggerTimed>("ResourceTriggerTimed");
  types.Register<Trigger::ResourceTriggerInstant>("ResourceTriggerInstant");
  types.Register<Trigger::ResourceTriggerSource>("ResourceTriggerSource");
  types.Register<Trigger::ResourceCountView>("ResourceCountView");
  types.Register<Trigger::ResourceFillerView>("ResourceFillerView");
  types.Register<Trigger::TriggeredUnlockable>("TriggeredUnlockable");
  types.Register<Trigger::TriggeredUpgradeable>("TriggeredUpgradeable");
  types.Register<Trigger::UpgradeableTriggerEntitySaver>("UpgradeableTriggerEntitySaver");
  types.Register<Checkpoint::Checkpoint>("Checkpoint");
  types.Register<Checkpoint::CheckpointController>("CheckpointController");
  types.Register<Checkpoint::CheckpointEntitySaver>("CheckpointEntitySaver");
  // Despite its name, this type belongs to the Checkpoint namespace and not to Trigger. The
  // registered strings leave the namespace out, so the name alone does not tell where a class
  // lives.
  types.Register<Checkpoint::TriggerCheckpoint>("TriggerCheckpoint");
  types.Register<Checkpoint::CheckpointsBehaviorBase>("CheckpointsBehaviorBase");
  types.Register<Checkpoint::CheckpointPresenterBase>("CheckpointPresenterBase");
  types.Register<Checkpoint::CheckpointPresenterIndicator>("CheckpointPresenterIndicator");
  types.Register<Checkpoint::CheckpointPresenterView>("CheckpointPresenterView");
  types.Register<Checkpoint::CheckpointPresenterLog>("CheckpointPresenterLog");
  types.Register<Checkpoint::CameraCheckpointController>("CameraCheckpointController");
  // The header lies with the other checkpoint headers, but the class is in the Global namespace,
  // so the qualifier differs from the lines above.
  types.Register<Global::CheckpointsEventSender>("CheckpointsEventSender");
  types.Register<Player::PlayerSensorTrigger>("PlayerSensorTrigger");
  types.Register<Player::PlayerSensorResource>("PlayerSensorResource");
  // The sensor's Describe exposes only repeatRate; its ray height and length are compile-time
  // constants and cannot be set through the registered type.
  types.Register<Player::PlayerTileSensor>("PlayerTileSensor");
  types.Register<Player::PlayerInput>("PlayerInput");
  types.Register<Player::PlayerMover>("PlayerMover");
  types.Register<Player::PlayerAnimationSet>("PlayerAnimationSet");
  // The falling game's player animation has the plain name.
  types.Register<Player::PlayerAnimation>("ArcadeIdle.Player.PlayerAnimation");
  types.Register<Player::PlayerEffects>("PlayerEffects");
  types.Register<Player::AbilityBase>("AbilityBase");
  // The five types from here to ItemHolderBase have their headers in the ui folder but belong to
  // the Player namespace.
  types.Register<Player::StorageUIBase>("StorageUIBase");
  types.Register<Player::ResourcePanelUI>("ResourcePanelUI");
  types.Register<Player::CalloutUI>("CalloutUI");
  types.Register<Player::InteractionUI>("InteractionUI");
  types.Register<Player::ItemHolderBase>("ItemHolderBase");
  // These two are registered directly, while the rest of the resource area goes through
  // Resource::RegisterTypes below.
  types.Register<Resource::ResourceGrowable>("ResourceGrowable");
  types.Register<Resource::ResourceRevivable>("ResourceRevivable");
  types.Register<Tile::TileBase>("TileBase");
  types.Register<Tile::ResourceCluster>("ResourceCluster");
  types.Register<Tile::TileConvertibleBase>("TileConvertibleBase");
  // The class is in the Ostwick namespace, although its header lies in the arcade idle tree.
  types.Register<Ostwick::FeedbackManager>("FeedbackManager");
  // The qualifier matters on each of these calls: inside this namespace, a plain
  // RegisterTypes(types) would find this very function and recurse without end. A new area needs
  // both the include of its register header and a call here, since including the header does not
  // register anything by itself.
  Generic::RegisterTypes(types);
  Resource::RegisterTypes(types);
  MoveAnimations::RegisterTypes(types);
  HUD::RegisterTypes(types);
  Animation::RegisterTypes(types);
  Economy::RegisterTypes(types);
  Stats::RegisterTypes(types);
  Pathfinding::RegisterTypes(types);
  Land::RegisterTypes(types);
  Shop::RegisterTypes(types);
  Services::RegisterTypes(types);
  // The colony area has no register function called here, so its converter is registered directly,
  // between two area calls. It is a different class from Trigger::ResourceTriggerConverter above,
  // and the two names must stay distinct.
  types.Register<Colony::ResourceConverter>("ResourceConverter");
  Samples::RegisterTypes(types);
}

}  // namespace ArcadeIdle
