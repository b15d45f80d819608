/*
 * Adds a shake to the camera impulses service and keeps the returned id so that it can be taken
 * out early; an id of 0 means none is held.
 */
#include "modules/feedback/camera_shake_step.h"

#include "engine/scene/application.h"
#include "modules/camera_rig/camera_impulses.h"

namespace Feedback {

void CameraShakeStep::Describe(Engine::Type<CameraShakeStep>& type) {
  type.Base<FeedbackStep>()
      .Field("amplitude", &CameraShakeStep::amplitude)
      .Field("rotation", &CameraShakeStep::rotation)
      .Field("frequency", &CameraShakeStep::frequency);
}

void CameraShakeStep::Begin() {
  End();
  _shake = App().Service<CameraRig::Impulses>().Add(CameraRig::Shake{amplitude, rotation, frequency, duration});
}

void CameraShakeStep::End() {
  // A missing service is accepted here, and the id is cleared all the same.
  if (auto* impulses = App().FindService<CameraRig::Impulses>(); impulses != nullptr && _shake != 0) {
    impulses->Remove(_shake);
  }
  _shake = 0;
}

}  // namespace Feedback
