/*
 * Steers the view by changing a virtual camera's target and priority, and times the sequence with
 * three chained timers. Nothing here asks the rig whether the view has arrived: blendDuration is
 * only counted, so it has to match the rig's own blend time.
 */
#include "arcade_idle/checkpoint/camera_checkpoint_controller.h"

#include <utility>

#include "modules/camera_rig/virtual_camera.h"

namespace ArcadeIdle::Checkpoint {

void CameraCheckpointController::Describe(Engine::Type<CameraCheckpointController>& type) {
  type.Field("dynamicCamera", &CameraCheckpointController::dynamicCamera)
      .Field("blendDuration", &CameraCheckpointController::blendDuration);
}

void CameraCheckpointController::Show(const Engine::Ref<Engine::SceneObject>& target, std::function<void()> onReach,
                                      float pauseFor, std::function<void()> onEnd) {
  dynamicCamera->lookAt = target;
  dynamicCamera->follow = target;
  dynamicCamera->priority = ShowPriority;
  // The steps run in routines of this component, so they end with it.
  StartRoutine(CR_Timer(blendDuration, [this, onReach = std::move(onReach), pauseFor, onEnd = std::move(onEnd)] {
    if (onReach) onReach();
    StartRoutine(CR_Timer(pauseFor, [this, onEnd] {
      dynamicCamera->priority = HiddenPriority;
      StartRoutine(CR_Timer(blendDuration, onEnd));
    }));
  }));
}

// The parameters are taken by value because the coroutine keeps them across its suspensions, where
// a reference to a caller's temporary would dangle.
Engine::Routine CameraCheckpointController::CR_Timer(float total, std::function<void()> onEnd) {
  float count = 0;
  while (count < total) {
    co_await Engine::NextFrame{};
    count += DeltaTime();
  }
  if (onEnd) onEnd();
}

}  // namespace ArcadeIdle::Checkpoint
