#pragma once
/// UIUtils: how the screens show numbers: counts in a short form with K, M and B, counts that run up over a short
/// time instead of jumping, and durations as minutes and seconds. Placed once in each level scene.
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Ostwick {

class UIUtils final : public Engine::Component {
 public:
  /// Below 1000 the plain digits (negative numbers too); else one decimal and K (up to 999 999), M or B: 1500 gives
  /// "1.5K", 999 999 gives "1000.0K".
  static std::string MakeKmb(int num);

  /// A routine for the caller to start on its own component: reports from first, values between once a frame, and
  /// to last, then calls onComplete. duration is in seconds of game time; either action may be empty.
  static Engine::Routine IncrementScore(int from, int to, float duration, std::function<void(int)> onUpdate,
                                        std::function<void()> onComplete);

  /// Minutes (hours dropped) and seconds, two digits each: 75 gives "01m 15s".
  static std::string FormatTime(int timeInSeconds);
};

}  // namespace Ostwick
