/*
 * Process sets a target rotation at a slow, fixed pace and OnFrame eases the object towards it;
 * the target is all that passes between them.
 */
#include "shell/placement/look_at_camera.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Project::Scripts::Project::Generic {

void LookAtCamera::Describe(Engine::Type<LookAtCamera>& type) {
  type.Field("rotationSpeed", &LookAtCamera::rotationSpeed).Action("Process", &LookAtCamera::Process);
}

void LookAtCamera::OnStart() {
  _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main(App()));
  // Set before Process, which returns early without a camera; OnFrame then turns the object
  // towards the rotation it already has.
  _targetRot = GetTransform().Rotation();
  Process();
  InvokeRepeating("Process", 1, 1);
}

void LookAtCamera::Process() {
  // Without a main camera the object keeps the rotation it was turning to.
  if (!_camera) return;
  const Engine::Vector3 towards =
      Engine::Math::Normalized(_camera->GetTransform().Position() - GetTransform().Position());
  _targetRot = Engine::Math::LookRotation(towards);
}

void LookAtCamera::OnFrame() {
  Engine::Transform& transform = GetTransform();
  // At speed 20 a frame of 0.02 seconds covers 0.4 of the remaining turn, and one of 0.05 seconds
  // or longer finishes it.
  const float step = std::min(rotationSpeed * App().GetTime().DeltaTime(), 1.0f);
  transform.SetRotation(Engine::Math::Slerp(transform.Rotation(), _targetRot, step));
}

}  // namespace Project::Scripts::Project::Generic
