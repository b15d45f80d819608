#include "arcade_idle/stats/stat.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace ArcadeIdle::Stats {

int Stat::GetLevel() const {
  const float steps = std::floor((currentValue - defaultValue) / increaseByEachLevel);
  // Converting a float that no int holds is undefined, so a level beyond the range stops at its end.
  constexpr float lowest = static_cast<float>(std::numeric_limits<int>::min());  // -2^31, exact
  if (std::isnan(steps)) return 1;
  if (steps < lowest) return std::numeric_limits<int>::min();
  if (steps >= -lowest) return std::numeric_limits<int>::max();
  return static_cast<int>(steps) + 1;
}

void Stat::Upgrade() { Change(currentValue + increaseByEachLevel); }

void Stat::IncreaseByOne() { Change(currentValue + 1); }

void Stat::SetValue(float value) { Change(value); }

void Stat::SetToDefault() { Change(defaultValue); }

void Stat::OnLoaded() {
  if (increaseByEachLevel == 0) Engine::Log::Error("{}: increaseByEachLevel must not be 0", DebugName());
}

void Stat::Change(float value) {
  currentValue = value;
  OnUpdate.Raise(*this);
}

}  // namespace ArcadeIdle::Stats
