#pragma once
/// The random turn that flying units and thrown pickups set off with.
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::MoveAnimations {

/// Gives the object's local rotation three Euler angles, each uniform in [-180, 180] degrees, and returns them.
Engine::Vector3 SetRandomRotation(Engine::SceneObject& object);

}  // namespace ArcadeIdle::MoveAnimations
