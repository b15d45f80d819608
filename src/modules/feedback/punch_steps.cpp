/*
 * Runs each punch as a tween kept in _tween; the scale and position steps differ only in the tween
 * they start, and their base picks the target and ends the swing.
 */
#include "modules/feedback/punch_steps.h"

#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace Feedback {

void PunchStep::Describe(Engine::Type<PunchStep>& type) {
  type.Base<FeedbackStep>()
      .Field("target", &PunchStep::target)
      .Field("punch", &PunchStep::punch)
      .Field("vibrato", &PunchStep::vibrato)
      .Field("elasticity", &PunchStep::elasticity);
}

Engine::SceneObject& PunchStep::Target() const {
  Engine::SceneObject* given = target.Get();
  return given != nullptr ? *given : GetSceneObject();
}

void PunchStep::End() {
  // Completing a punch puts its target back where it began.
  if (_tween.IsActive()) _tween.Complete();
}

void ScalePunchStep::Begin() {
  // An active punch is completed first, so the new one starts from the resting scale and not from
  // mid-swing.
  End();
  _tween = Tweening::PunchScale(Target(), punch, duration, vibrato, elasticity).SetBlendable();
}

void PositionPunchStep::Begin() {
  End();
  _tween = Tweening::PunchPosition(Target(), punch, duration, vibrato, elasticity).SetBlendable();
}

}  // namespace Feedback
