#pragma once
/// TimerEntity: the stored state of a timer, whether it runs and its time.
#include "engine/scene/type.h"

namespace ArcadeIdle::Helpers {

struct TimerEntity {
  static void Describe(Engine::Type<TimerEntity>& type) {
    type.Field("isActive", &TimerEntity::isActive).Field("time", &TimerEntity::time);
  }

  TimerEntity() = default;
  TimerEntity(bool isActive_, float time_) : isActive(isActive_), time(time_) {}

  bool isActive = false;
  float time = 0;

  friend bool operator==(const TimerEntity&, const TimerEntity&) = default;
};

}  // namespace ArcadeIdle::Helpers
