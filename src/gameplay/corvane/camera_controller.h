#pragma once
/// CameraController: moves the camera to its far framing through the animator's "Far" switch.
#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace Corvane::Generic {

class CameraController final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CameraController>& type) {
    type.Field("animator", &CameraController::animator).Action("TransitionToFar", &CameraController::TransitionToFar);
  }

  Engine::Ref<Engine::Animator> animator;

  void TransitionToFar() { animator->SetBool("Far", true); }
};

}  // namespace Corvane::Generic
