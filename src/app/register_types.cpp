/*
 * Passes one registry through the registration function of each library in turn: the engine's
 * first, then the modules', then the game's own layers. No type is named here, since each library
 * lists its own. A library that gains its first content type needs both an include and a call
 * here.
 */
#include "app/register_types.h"

#include "arcade_idle/register_types.h"
#include "engine/animation/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/ui/register_types.h"
#include "engine/window/register_types.h"
#include "foundation/register_types.h"
#include "framework/register_types.h"
#include "gameplay/register_types.h"
#include "modules/animation_states/register_types.h"
#include "modules/camera_rig/register_types.h"
#include "modules/curved_world/register_types.h"
#include "modules/feedback/register_types.h"
#include "modules/injection/register_types.h"
#include "modules/motor/register_types.h"
#include "modules/typewriter/register_types.h"
#include "modules/views/register_types.h"
#include "runner/register_types.h"
#include "shell/register_types.h"

namespace Skarvel::App {

void RegisterTypes(Engine::TypeRegistry& types) {
  // The engine's senses.
  Engine::RegisterGraphicsTypes(types);
  Engine::RegisterWindowTypes(types);
  Engine::RegisterAudioTypes(types);
  Engine::RegisterAnimationTypes(types);
  Engine::RegisterPhysicsTypes(types);
  Engine::RegisterUiTypes(types);
  // The modules.
  Injection::RegisterTypes(types);
  AnimationStates::RegisterAnimationStatesTypes(types);
  CameraRig::RegisterCameraRigTypes(types);
  CurvedWorld::RegisterCurvedWorldTypes(types);
  Motor::RegisterMotorTypes(types);
  Feedback::RegisterFeedbackTypes(types);
  Views::RegisterViewsTypes(types);
  Typewriter::RegisterTypewriterTypes(types);
  // The game's layers.
  Vexmoor::Utils::RegisterFoundationTypes(types);
  // From here on several libraries use the same function name, and only the namespace tells them
  // apart. An unqualified RegisterTypes(types) would find the function being defined and call it
  // without end.
  Vexmoor::RegisterTypes(types);
  Ostwick::Runner::RegisterTypes(types);
  Ostwick::RegisterTypes(types);
  ArcadeIdle::RegisterTypes(types);
  // This is the function of the enclosing Skarvel namespace, not the one in Skarvel::App that is
  // running.
  Skarvel::RegisterTypes(types);
}

}  // namespace Skarvel::App
