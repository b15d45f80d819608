#pragma once
/// FeedbackStep: one effect of a feedback sequence, a component beside its FeedbackPlayer: a punch, a shake, a
/// flash, a sound. The player starts it at its delay and waits its duration.
#include "engine/scene/component.h"

namespace Feedback {

class FeedbackPlayer;

class FeedbackStep : public Engine::Component {
 public:
  static void Describe(Engine::Type<FeedbackStep>& type);

  /// Seconds of game time after the step's turn comes: after the play starts, or after the step before ends.
  float delay = 0;
  /// Seconds the effect lasts.
  float duration = 0.2f;

 protected:
  friend class FeedbackPlayer;

  /// Starts the effect; a step started again while its effect runs starts it afresh from where it began.
  virtual void Begin() = 0;
  /// Ends the effect early, leaving things as they were before it; nothing when it is not running.
  virtual void End() {}
};

}  // namespace Feedback
