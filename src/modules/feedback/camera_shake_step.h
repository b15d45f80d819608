#pragma once
/// CameraShakeStep: shakes the live camera for its duration, through the camera rig.
#include <cstdint>

#include "engine/core/math.h"
#include "modules/feedback/feedback_step.h"

namespace Feedback {

class CameraShakeStep final : public FeedbackStep {
 public:
  static void Describe(Engine::Type<CameraShakeStep>& type);

  Engine::Vector3 amplitude{0.3f, 0.3f, 0};  ///< World units along each axis, fading out over the duration.
  Engine::Vector3 rotation{0};               ///< Euler degrees about each axis, likewise.
  float frequency = 15;                      ///< Wobbles a second.

 private:
  void Begin() override;
  void End() override;

  std::uint64_t _shake = 0;
};

}  // namespace Feedback
