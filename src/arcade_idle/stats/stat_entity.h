#pragma once
/// StatEntity: the stored value of one stat, kept as a list in its holder's stat order.
#include "engine/scene/type.h"

namespace ArcadeIdle::Stats {

struct StatEntity {
  static void Describe(Engine::Type<StatEntity>& type) { type.Field("currentValue", &StatEntity::currentValue); }

  float currentValue = 0;

  bool operator==(const StatEntity&) const = default;
};

}  // namespace ArcadeIdle::Stats
