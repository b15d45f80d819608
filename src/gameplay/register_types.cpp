#include "gameplay/register_types.h"

#include "gameplay/brisquet/follow_bone.h"
#include "gameplay/corvane/camera_controller.h"
#include "gameplay/corvane/resource_data.h"
#include "gameplay/corvane/resource_visual_data.h"
#include "gameplay/pellowin/follower.h"
#include "gameplay/pellowin/force_effector.h"
#include "gameplay/pellowin/trigger_satisfy_path_update.h"
#include "gameplay/player/character_controller.h"
#include "gameplay/tandrel/bounce_animation.h"

namespace Skarvel {

void RegisterTypes(Engine::TypeRegistry& types) {
  types.Register<Player::CharacterController>("CharacterController");
  types.Register<Pellowin::Global::Follower>("Follower");
  types.Register<Pellowin::Global::ForceEffector>("ForceEffector");
  types.Register<Pellowin::Global::TriggerSatisfyPathUpdate>("TriggerSatisfyPathUpdate");
  types.Register<Brisquet::Global::FollowBone>("FollowBone");
  types.Register<Tandrel::Generic::BounceAnimation>("BounceAnimation");
  // The arcade-idle layer has resource assets of the same names.
  types.Register<Corvane::Resource::ResourceData>("Corvane.Resource.ResourceData");
  types.Register<Corvane::Resource::ResourceVisualData>("Corvane.Resource.ResourceVisualData");
  types.Register<Corvane::Generic::CameraController>("CameraController");
}

}  // namespace Skarvel
