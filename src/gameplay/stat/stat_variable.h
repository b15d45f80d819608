#pragma once
/// StatVariable: a base stat plus an amount added for the current level, read by the shooter and changed by gates.
#include "arcade_idle/stats/stat.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"

namespace Skarvel::Stat {

class StatVariable final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<StatVariable>& type);

  Engine::Ref<ArcadeIdle::Stats::Stat> stat;
  /// Added to the stat's value. The asset lives for the whole run, so this carries over between scenes until
  /// something resets it.
  float tempAmount = 0;

  float StatValue() const { return stat->CurrentValue() + tempAmount; }
  void ModifyTempAmount(float toModify) { tempAmount += toModify; }
  /// Also an authoring action.
  void Reset() { tempAmount = 0; }
};

}  // namespace Skarvel::Stat
