#pragma once
/// LevelCost: the price of one level in a cost table.
#include "engine/scene/type.h"

namespace ArcadeIdle::Economy {

struct LevelCost {
  static void Describe(Engine::Type<LevelCost>& type) {
    type.Field("level", &LevelCost::level).Field("cost", &LevelCost::cost);
  }

  int level = 0;
  /// A whole number of units of the currency, kept as a float.
  float cost = 0;

  bool operator==(const LevelCost&) const = default;
};

}  // namespace ArcadeIdle::Economy
