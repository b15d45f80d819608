/*
 * Enters the game's component and resource classes in the engine's type registry, each under a
 * fixed text name. The names are literals, not derived from the C++ types, so renaming or moving a
 * class does not change its entry; the text has to be edited separately. Nearly all leave out the
 * namespace, which puts classes from several namespaces into one flat set of names. A new class
 * therefore needs its header included above, a call in RegisterTypes and a name that no other
 * class uses.
 */
#include "gameplay/register_types.h"

#include "gameplay/brisquet/follow_bone.h"
#include "gameplay/corvane/camera_controller.h"
#include "gameplay/corvane/resource_data.h"
#include "gameplay/corvane/resource_visual_data.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/damageable/destroy_on_die.h"
#include "gameplay/damageable/ragdoll_on_die.h"
#include "gameplay/enemy/drone_visuals.h"
#include "gameplay/enemy/enemy.h"
#include "gameplay/enemy/enemy_feedback.h"
#include "gameplay/enemy/enemy_mover.h"
#include "gameplay/enemy/enemy_movers.h"
#include "gameplay/enemy/enemy_sensor.h"
#include "gameplay/enemy/enemy_visuals.h"
#include "gameplay/enemy/replace_on_die.h"
#include "gameplay/installers/level_installer.h"
#include "gameplay/pellowin/follower.h"
#include "gameplay/pellowin/force_effector.h"
#include "gameplay/pellowin/trigger_satisfy_path_update.h"
#include "gameplay/player/character_controller.h"
#include "gameplay/player/player_animation.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_end_feedbacks.h"
#include "gameplay/player/player_feedbacks.h"
#include "gameplay/player/player_view.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/player/skarv_player.h"
#include "gameplay/player/stomp_sensor.h"
#include "gameplay/shaft/background_generator.h"
#include "gameplay/shaft/fall_progress.h"
#include "gameplay/shaft/skarvel_camera.h"
#include "gameplay/shaft/wall_adjustment.h"
#include "gameplay/shooting/player_shooter.h"
#include "gameplay/shooting/shootable.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/stat/stat_variable.h"
#include "gameplay/tandrel/bounce_animation.h"
#include "gameplay/trigger/dual_shot_trigger.h"
#include "gameplay/trigger/spread_shot_trigger.h"
#include "gameplay/trigger/stat_modify_trigger.h"
#include "gameplay/trigger/trigger_satisfy_on_enter.h"
#include "gameplay/trigger/trigger_visual.h"
#include "gameplay/trigger/win_trigger.h"

namespace Skarvel {

// Makes one Register call per class, with the type as template argument and its name as text.
// There are no conditions or early returns, so each call of this function enters the full list.
void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Player::SkarvMover>("SkarvMover");
  types.Register<Player::SkarvPlayer>("SkarvPlayer");
  types.Register<Player::PlayerShooter>("PlayerShooter");
  // Shooter and Shootable belong to the Player namespace although their headers lie in the
  // shooting directory; the registered names show neither.
  types.Register<Player::Shooter>("Shooter");
  types.Register<Player::Shootable>("Shootable");
  types.Register<Stat::StatVariable>("StatVariable");
  types.Register<Damageable::Damageable>("Damageable");
  types.Register<Damageable::DestroyOnDie>("DestroyOnDie");
  types.Register<Damageable::RagdollOnDie>("RagdollOnDie");
  // Declared in stomp_sensor.h; the class name, not the header's, is the one registered.
  types.Register<Player::PlayerSensor>("PlayerSensor");
  types.Register<Enemy::Enemy>("Enemy");
  // EnemyMover has an entry of its own beside HorizontalMover and PlanarMover, so each of the
  // three can be looked up by its own name.
  types.Register<Enemy::EnemyMover>("EnemyMover");
  types.Register<Enemy::HorizontalMover>("HorizontalMover");
  types.Register<Enemy::PlanarMover>("PlanarMover");
  types.Register<Enemy::EnemySensor>("EnemySensor");
  types.Register<Enemy::EnemyVisuals>("EnemyVisuals");
  types.Register<Enemy::DroneVisuals>("DroneVisuals");
  types.Register<Enemy::EnemyFeedback>("EnemyFeedback");
  types.Register<Enemy::ReplaceOnDie>("ReplaceOnDie");
  types.Register<Global::BackgroundGenerator>("BackgroundGenerator");
  types.Register<Global::WallAdjustment>("WallAdjustment");
  types.Register<Global::SkarvelCamera>("SkarvelCamera");
  types.Register<Global::FallProgress>("FallProgress");
  types.Register<Player::PlayerController>("PlayerController");
  types.Register<Player::PlayerFeedbacks>("PlayerFeedbacks");
  types.Register<Player::PlayerEndFeedbacks>("PlayerEndFeedbacks");
  types.Register<Player::PlayerAnimation>("PlayerAnimation");
  types.Register<Player::PlayerView>("PlayerView");
  types.Register<Trigger::TriggerSatisfyOnEnter>("TriggerSatisfyOnEnter");
  types.Register<Trigger::TriggerVisual>("TriggerVisual");
  types.Register<Trigger::DualShotTrigger>("DualShotTrigger");
  types.Register<Trigger::SpreadShotTrigger>("SpreadShotTrigger");
  types.Register<Trigger::StatModifyTrigger>("StatModifyTrigger");
  types.Register<Trigger::WinTrigger>("WinTrigger");
  types.Register<Ostwick::LevelInstaller>("LevelInstaller");
  // Distinct from the motor's ICharacterController, the interface that SkarvMover implements and
  // that has no entry here.
  types.Register<Player::CharacterController>("CharacterController");
  types.Register<Pellowin::Global::Follower>("Follower");
  types.Register<Pellowin::Global::ForceEffector>("ForceEffector");
  types.Register<Pellowin::Global::TriggerSatisfyPathUpdate>("TriggerSatisfyPathUpdate");
  types.Register<Brisquet::Global::FollowBone>("FollowBone");
  types.Register<Tandrel::Generic::BounceAnimation>("BounceAnimation");
  // The arcade-idle layer has resource assets of the same names.
  types.Register<Corvane::Resource::ResourceData>("Corvane.Resource.ResourceData");
  // Carries its namespace path in dotted form, like the entry before it. The prefix is part of the
  // name, so a lookup for plain "ResourceVisualData" does not mean this class.
  types.Register<Corvane::Resource::ResourceVisualData>("Corvane.Resource.ResourceVisualData");
  // Registered without the Corvane prefix, which is kept for the two resource classes whose short
  // names are shared.
  types.Register<Corvane::Generic::CameraController>("CameraController");
}

}  // namespace Skarvel
