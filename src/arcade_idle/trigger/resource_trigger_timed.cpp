/*
 * Time spent inside adds up frame by frame and fills the image; leaving pauses the count without
 * clearing it.
 */
#include "arcade_idle/trigger/resource_trigger_timed.h"

namespace ArcadeIdle::Trigger {

void ResourceTriggerTimed::Describe(Engine::Type<ResourceTriggerTimed>& type) {
  type.Base<ResourceTriggerBase>()
      .Field("timeToFinish", &ResourceTriggerTimed::timeToFinish)
      .Field("progressImg", &ResourceTriggerTimed::progressImg);
}

void ResourceTriggerTimed::Init() {
  ResourceTriggerBase::Init();
  progressImg->fillAmount = _progress;
}

void ResourceTriggerTimed::OnFrame() {
  if (_progress > 1 || !PlayerInTrigger().Value()) return;
  _currentTime += DeltaTime();
  // With timeToFinish at 4, one second inside gives 0.25.
  _progress = _currentTime / timeToFinish;
  progressImg->fillAmount = _progress;
  if (_progress > 1) {
    onTriggerSatisfied.Raise();
    // Starts the next round from zero, dropping any overshoot.
    _progress = 0;
    _currentTime = 0;
  }
}

}  // namespace ArcadeIdle::Trigger
