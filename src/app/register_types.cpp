#include "app/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/physics/register_types.h"
#include "framework/register_types.h"
#include "modules/animation_states/register_types.h"
#include "modules/camera_rig/register_types.h"
#include "modules/injection/register_types.h"
#include "modules/motor/register_types.h"

namespace Skarvel::App {

void RegisterTypes(Engine::TypeRegistry& types) {
  Engine::RegisterAudioTypes(types);
  Engine::RegisterAnimationTypes(types);
  Engine::RegisterPhysicsTypes(types);
  Injection::RegisterTypes(types);
  AnimationStates::RegisterAnimationStatesTypes(types);
  CameraRig::RegisterCameraRigTypes(types);
  Motor::RegisterMotorTypes(types);
  Vexmoor::RegisterTypes(types);
}

}  // namespace Skarvel::App
