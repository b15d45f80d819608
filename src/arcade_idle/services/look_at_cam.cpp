/*
 * Looks up the camera once, on start, then turns part of the way towards it each frame; without a
 * camera the object keeps its rotation.
 */
#include "arcade_idle/services/look_at_cam.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::General {

void LookAtCam::OnStart() { _camera = Engine::Camera::Main(App()); }

void LookAtCam::OnFrame() {
  if (!_camera) return;
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 direction = Engine::Math::Normalized(_camera->GetTransform().Position() - transform.Position());
  _targetRot = Engine::Math::LookRotation(direction);
  // At speed 20 and 60 frames a second, each frame makes a third of the remaining turn.
  transform.SetRotation(Engine::Math::Slerp(transform.Rotation(), _targetRot, rotationSpeed * DeltaTime()));
}

}  // namespace ArcadeIdle::General
