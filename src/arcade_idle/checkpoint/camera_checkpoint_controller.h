#pragma once
/// CameraCheckpointController: flies the view to a target and back through a virtual camera of the camera rig,
/// calling back when the view has arrived and when it is back.
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace CameraRig {
class VirtualCamera;
}

namespace ArcadeIdle::Checkpoint {

class CameraCheckpointController final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CameraCheckpointController>& type);

  /// The priority that puts the virtual camera above the others, and the one that hands the view back.
  static constexpr int ShowPriority = 1000;
  static constexpr int HiddenPriority = 0;

  Engine::Ref<CameraRig::VirtualCamera> dynamicCamera;
  /// Seconds the rig takes to blend to the target and back.
  float blendDuration = 0.5f;

  /// Blends to target, calls onReach, holds for pauseFor seconds, blends back and calls onEnd (each when given).
  /// A second Show during a run starts a second sequence beside the first.
  void Show(const Engine::Ref<Engine::SceneObject>& target, std::function<void()> onReach, float pauseFor,
            std::function<void()> onEnd);

 private:
  /// Counts scaled frame time from 0 and calls onEnd on the first step at which the count reaches total; with a
  /// total of 0, at once.
  Engine::Routine CR_Timer(float total, std::function<void()> onEnd);
};

}  // namespace ArcadeIdle::Checkpoint
