#pragma once
/// The punch steps: a target's local scale or position swings out by a punch and back, settling where it began.
#include "engine/core/math.h"
#include "modules/feedback/feedback_step.h"
#include "modules/tween/tween.h"

namespace Feedback {

/// What the two punches share: the target and the swing.
class PunchStep : public FeedbackStep {
 public:
  static void Describe(Engine::Type<PunchStep>& type);

  /// The object punched; none: the step's own object.
  Engine::Ref<Engine::SceneObject> target;
  Engine::Vector3 punch{0.2f, 0.2f, 0.2f};
  int vibrato = 10;      ///< Swings over the duration.
  float elasticity = 1;  ///< 0 to 1: how far each swing goes past the start.

 protected:
  Engine::SceneObject& Target() const;
  void End() override;
  /// The running punch; it adds its change to whatever else moves the target, so both may run at once.
  Tweening::Tween _tween;
};

class ScalePunchStep final : public PunchStep {
 public:
  static void Describe(Engine::Type<ScalePunchStep>& type) { type.Base<PunchStep>(); }

 private:
  void Begin() override;
};

class PositionPunchStep final : public PunchStep {
 public:
  static void Describe(Engine::Type<PositionPunchStep>& type) { type.Base<PunchStep>(); }

 private:
  void Begin() override;
};

}  // namespace Feedback
