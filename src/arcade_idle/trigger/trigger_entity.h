#pragma once
/// TriggerEntity: the stored progress of one resource trigger, the amount of its resource already handed in.
#include "engine/scene/type.h"

namespace ArcadeIdle::Trigger {

struct TriggerEntity {
  static void Describe(Engine::Type<TriggerEntity>& type) {
    type.Field("submittedAmount", &TriggerEntity::submittedAmount);
  }

  /// Units of the trigger's required resource.
  float submittedAmount = 0;

  bool operator==(const TriggerEntity&) const = default;
};

}  // namespace ArcadeIdle::Trigger
