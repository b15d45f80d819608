/*
 * Stores the flat pose at start, then asks the injected controller each frame for its bent
 * counterpart.
 */
#include "shell/placement/transform_static_position_curve.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Project::Scripts::Project::Generic {

void TransformStaticPositionCurve::Describe(Engine::Type<TransformStaticPositionCurve>& type) {
  type.Inject(&TransformStaticPositionCurve::curvedWorldController);
}

void TransformStaticPositionCurve::OnStart() {
  const Engine::Transform& transform = GetTransform();
  originalPosition = transform.Position();
  originalRotation = transform.Rotation();
  forward = transform.Forward();
  right = transform.Right();
}

void TransformStaticPositionCurve::OnFrame() {
  Engine::Transform& transform = GetTransform();
  // Both calls work from the stored pose, not from the transform, which already holds the bend of
  // the frame before; feeding that back in would bend the object further with every frame.
  transform.SetPosition(curvedWorldController->BentPosition(originalPosition));
  transform.SetRotation(curvedWorldController->BentRotation(originalPosition, forward, right));
}

}  // namespace Project::Scripts::Project::Generic
