/*
 * Turns the steps into scheduled callbacks: Play works out each start time, begins the steps due
 * at once and leaves the rest to the scheduler, with one more callback for the finish. _pending
 * holds the handles Stop has to cancel and _begun the steps it has to end; Finish and Stop both
 * empty them.
 */
#include "modules/feedback/feedback_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "modules/feedback/feedback_step.h"

namespace Feedback {

void FeedbackPlayer::Describe(Engine::Type<FeedbackPlayer>& type) {
  type.Field("order", &FeedbackPlayer::order)
      .Action("Play", &FeedbackPlayer::Play)
      .Action("Stop", &FeedbackPlayer::Stop);
}

std::vector<FeedbackStep*> FeedbackPlayer::Steps() const {
  std::vector<FeedbackStep*> steps;
  for (FeedbackStep* step : GetSceneObject().GetComponents<FeedbackStep>()) {
    if (step->Enabled()) steps.push_back(step);
  }
  return steps;
}

float FeedbackPlayer::TotalDuration() const {
  float total = 0;
  float end = 0;
  for (const FeedbackStep* step : Steps()) {
    // With delays 0 and 0.5 and durations of 0.2, InOrder gives starts 0 and 0.7 and a total of
    // 0.9; Together gives starts 0 and 0.5 and a total of 0.7.
    const float start = order == StepOrder::Together ? step->delay : end + step->delay;
    end = start + step->duration;
    total = std::max(total, end);
  }
  return total;
}

void FeedbackPlayer::Begin(FeedbackStep& step) {
  // Recorded before the call, so a step that throws part-way is still ended by Stop.
  _begun.emplace_back(step);
  try {
    step.Begin();
  } catch (const std::exception& error) {
    Engine::Log::Exception("{}: {}", step.DebugName(), error.what());
  }
}

void FeedbackPlayer::Play() {
  Stop();
  _playing = true;
  Engine::Scheduler& scheduler = App().GetScheduler();
  float end = 0;
  float total = 0;
  for (FeedbackStep* step : Steps()) {
    const float start = order == StepOrder::Together ? step->delay : end + step->delay;
    end = start + step->duration;
    total = std::max(total, end);
    if (start > 0) {
      // The step is held by Ref, as it may be destroyed before its time comes.
      _pending.push_back(scheduler.After(*this, start, [this, target = Engine::Ref<FeedbackStep>(step)] {
        if (target) Begin(*target);
      }));
    } else {
      Begin(*step);
    }
  }
  if (total > 0) {
    _pending.push_back(scheduler.After(*this, total, [this] { Finish(); }));
  } else {
    Finish();
  }
}

void FeedbackPlayer::Finish() {
  // The state is cleared before the event, so a handler can call Play; the steps get no End here.
  _pending.clear();
  _begun.clear();
  _playing = false;
  completed.Raise();
}

void FeedbackPlayer::Stop() {
  Engine::Scheduler& scheduler = App().GetScheduler();
  for (Engine::ScheduleHandle handle : _pending) scheduler.Stop(handle);
  _pending.clear();
  // Taken first: ending a step may play this player again.
  std::vector<Engine::Ref<FeedbackStep>> begun = std::move(_begun);
  _begun.clear();
  _playing = false;
  for (const auto& step : begun) {
    if (!step) continue;
    try {
      step->End();
    } catch (const std::exception& error) {
      Engine::Log::Exception("{}: {}", step->DebugName(), error.what());
    }
  }
}

}  // namespace Feedback
