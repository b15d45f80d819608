/*
 * Describes the two timing fields, which the step kinds take in through Base.
 */
#include "modules/feedback/feedback_step.h"

namespace Feedback {

void FeedbackStep::Describe(Engine::Type<FeedbackStep>& type) {
  type.Field("delay", &FeedbackStep::delay).Field("duration", &FeedbackStep::duration);
}

}  // namespace Feedback
