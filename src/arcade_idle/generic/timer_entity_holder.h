#pragma once
/// ITimerEntityHolder: an object whose timer a TimerEntitySaver gathers and restores.
#include "arcade_idle/generic/timer_entity.h"

namespace ArcadeIdle::Helpers {

class ITimerEntityHolder {
 public:
  virtual ~ITimerEntityHolder() = default;

  virtual void SetTimer(TimerEntity timer) = 0;
  virtual TimerEntity GetTimer() = 0;
  virtual TimerEntity GetDefaultTimer() = 0;
};

}  // namespace ArcadeIdle::Helpers
