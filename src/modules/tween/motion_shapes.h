#pragma once
/// The shapes of the punch and the jump: offsets from a tween's plain path at eased progress p in [0, 1].
#include <algorithm>
#include <cmath>

namespace Tweening {

/// A punch's offset, as a fraction of the punch: it swings out along the punch and back vibrato times, dying
/// away to exactly 0 at p = 1. Elasticity (0 to 1) is how far each swing goes past the start the other way.
inline float PunchOffset(float p, int vibrato, float elasticity) {
  if (!(p > 0) || p >= 1) return 0;
  constexpr float Pi = 3.14159265358979323846f;
  const float halfSwings = static_cast<float>(std::max(1, 2 * vibrato));
  float swing = std::sin(Pi * halfSwings * p);
  if (swing < 0) swing *= std::clamp(elasticity, 0.0f, 1.0f);
  return (1 - p) * swing;
}

/// A jump's height above its straight path, as a fraction of its power: jumps equal arcs, each peaking at 1
/// halfway and landing at 0.
inline float JumpHeight(float p, int jumps) {
  if (!(p > 0) || p >= 1) return 0;
  const float along = p * static_cast<float>(std::max(1, jumps));
  const float u = along - std::floor(along);
  return 4 * u * (1 - u);
}

}  // namespace Tweening
